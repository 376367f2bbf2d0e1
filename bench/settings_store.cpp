// What the settings store costs over writing the same rows straight to SQLite: 1,000 int keys
// changed and saved, against one hand-written transaction of 1,000 prepared inserts on a file with
// the same schema and pragmas.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Keys written per iteration in both benchmarks, and the factor behind their items per second.
constexpr int kKeys = 1000;

// Built before timing starts, so formatting the names is not measured.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("level_progress_" + std::to_string(i));
    return keys;
}

void BM_SettingsStoreSave(benchmark::State& state) {
    // Declared before the store, so the folder outlives it.
    base::TemporaryDirectory folder;
    engine::SettingsStore store(folder.Path() / "settings.db");
    const std::vector<std::string> keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;  // new values each round, so every key is a change
        for (const std::string& key : keys) store.SetInt(key, round);
        if (!store.Save()) state.SkipWithError("save failed");
    }
    // Makes the reported rate one of keys, not saves: 10 iterations count as 10,000 items.
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SettingsStoreSave)->Unit(benchmark::kMicrosecond);

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void BM_DirectSqliteTransaction(benchmark::State& state) {
    base::TemporaryDirectory folder;
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    const std::string file = (folder.Path() / "direct.db").string();
    // The chain stops at the first failure, so the message read below belongs to the call that
    // failed. NOMUTEX drops the connection's locking, which holds while a single thread uses it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        !Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=FULL") ||
        !Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID") ||
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, 0, ?2)", -1, &insert,
                           nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const std::vector<std::string> keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Takes the write lock up front; one commit then covers all 1,000 rows. From the second
        // round on the rows are replaced, so the table stays at 1,000.
        bool ok = Exec(db, "BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            // SQLITE_STATIC means no copy is made; keys must stay unchanged until the step is
            // done.
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, round);
            // The step stands before ok, so it still runs after an earlier failure, and that
            // failure is remembered.
            ok = sqlite3_step(insert) == SQLITE_DONE && ok;
            // A statement must be reset before it can be bound again.
            sqlite3_reset(insert);
        }
        if (!Exec(db, "COMMIT") || !ok) state.SkipWithError(sqlite3_errmsg(db));
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
    // Finalized first, since sqlite3_close refuses to close a connection with open statements.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_DirectSqliteTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
