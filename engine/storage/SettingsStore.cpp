#include "engine/storage/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/Files.h"
#include "base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The alternative's index is what the file's type column holds.
using Value = std::variant<int, float, std::string>;

SettingsStore* currentStore = nullptr;
bool flushToDisk = true;

struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& what, bool damaged = false)
        : std::runtime_error(what), code(code), damaged(damaged || (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB) {}
    int code;
    // The file itself is bad (SQLite says so, its check fails, or it is not our table): only then
    // is it set aside. Any other error (a full disk, no permission, a lock) leaves it alone.
    bool damaged;
};

// How long opening the file waits for another process's lock on it before it fails.
constexpr int kOpenBusyTimeoutMs = 2000;

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for floats, so -0 replaces 0 and a NaN is not "unchanged" by accident.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

bool Taken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path WithSuffix(fs::path p, std::string_view suffix) {
    p += suffix;
    return p;
}

}  // namespace

struct SettingsStore::Impl {
    fs::path file;
    sqlite3* db = nullptr;
    Statement upsert;
    Statement erase;
    struct Entry {
        std::optional<Value> value;  // empty: deleted, and the deletion not saved yet
        bool dirty = false;          // set or deleted since the last save
    };
    std::map<std::string, Entry, std::less<>> entries;
    bool changed = false;     // some entry is dirty
    bool replaceAll = false;  // DeleteAll since the last save
    bool toldUnwritable = false;  // a save has said that nothing is saved in this run

    std::string Name() const { return file.string(); }

    void Fail(int rc) const { throw SqlError(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)); }

    void Exec(const char* sql) const {
        if (int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) Fail(rc);
    }

    Statement Prepare(std::string_view sql) const {
        sqlite3_stmt* s = nullptr;
        if (int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &s, nullptr); rc != SQLITE_OK)
            Fail(rc);
        return Statement(s);
    }

    // Runs a statement to its end and resets it for the next use.
    void Run(sqlite3_stmt* s) const {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) Fail(rc);
    }

    std::string QueryText(std::string_view sql) const {
        Statement s = Prepare(sql);
        int rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW) Fail(rc == SQLITE_DONE ? SQLITE_ERROR : rc);
        return ColumnText(s.get(), 0);
    }

    // Read-only: load what the file holds, for a run that cannot save. The file is then opened as
    // immutable, which needs no write-ahead index (a full disk cannot hold one) and takes no lock;
    // it shows the last completed save, and is closed right after loading.
    void Open(bool readOnly) {
        const int flags = (readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
        const std::string name = readOnly ? ImmutableUri() : file.string();
        if (int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr); rc != SQLITE_OK) Fail(rc);
        // A file we may not write opens read-only all the same: found before anything is read, as
        // reading it would make the write-ahead log and its index beside it.
        if (!readOnly && sqlite3_db_readonly(db, "main") != 0) throw SqlError(SQLITE_READONLY, "the file is read-only");
        sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
        if (!readOnly) {
            // First: the switch to the write-ahead log is a write of its own.
            Exec(flushToDisk ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
            if (std::string mode = QueryText("PRAGMA journal_mode=WAL"); mode != "wal")
                base::Log::Warningf("Settings store {}: write-ahead log unavailable, using journal mode {}", Name(), mode);
        }
        if (std::string check = QueryText("PRAGMA quick_check"); check != "ok")
            throw SqlError(SQLITE_CORRUPT, "integrity check failed: " + check);
        if (!HasPrefsTable()) {
            if (readOnly) return;
            Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
        }
        if (readOnly) return;
        upsert = Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
        erase = Prepare("DELETE FROM prefs WHERE key = ?1");
    }

    std::string ImmutableUri() const {
        std::string uri = "file:";
        for (char c : fs::absolute(file).string()) {
            if (c == '%') uri += "%25";
            else if (c == '?') uri += "%3f";
            else if (c == '#') uri += "%23";
            else uri += c;
        }
        return uri + "?immutable=1";
    }

    // False when there is none yet; a table of another shape is damage.
    bool HasPrefsTable() const {
        Statement s = Prepare("PRAGMA table_info(prefs)");
        std::string columns;
        bool keyIsPrimary = false;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const std::string name = ColumnText(s.get(), 1);
            columns += (columns.empty() ? "" : ",") + name;
            if (name == "key") keyIsPrimary = sqlite3_column_int(s.get(), 5) == 1;
        }
        if (rc != SQLITE_DONE) Fail(rc);
        if (columns.empty()) return false;
        if (columns != "key,type,value" || !keyIsPrimary)
            throw SqlError(SQLITE_ERROR, "its table prefs is not the store's (columns " + columns + ")", true);
        return true;
    }

    void Load() {
        if (!HasPrefsTable()) return;
        Statement s = Prepare("SELECT key, type, value FROM prefs");
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            std::string key = ColumnText(s.get(), 0);
            std::int64_t type = sqlite3_column_int64(s.get(), 1);
            if (type == 0) {
                std::int64_t v = sqlite3_column_int64(s.get(), 2);
                if (v >= INT_MIN && v <= INT_MAX) {
                    entries.emplace(std::move(key), Entry{static_cast<int>(v)});
                    continue;
                }
            } else if (type == 1) {
                // SQLite keeps a NaN as NULL.
                bool nan = sqlite3_column_type(s.get(), 2) == SQLITE_NULL;
                float v = nan ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(s.get(), 2));
                entries.emplace(std::move(key), Entry{v});
                continue;
            } else if (type == 2) {
                entries.emplace(std::move(key), Entry{ColumnText(s.get(), 2)});
                continue;
            }
            base::Log::Warningf("Settings store {}: key \"{}\" holds no readable value; ignored", Name(), key);
        }
        if (rc != SQLITE_DONE) Fail(rc);
    }

    void Close() {
        upsert.reset();
        erase.reset();
        sqlite3_close_v2(db);
        db = nullptr;
    }

    // Opens and loads; on failure leaves the store closed and empty, and returns the error.
    bool TryOpen(SqlError* error, bool readOnly = false) {
        try {
            Open(readOnly);
            Load();
            if (readOnly) Close();
            return true;
        } catch (const SqlError& e) {
            Close();
            entries.clear();
            *error = e;
            return false;
        }
    }

    // The store's files are the player's alone, whatever the umask or an older build left.
    void KeepPrivate() const {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ec;
            fs::permissions(WithSuffix(file, suffix), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                            ec);
        }
    }

    // Created by us, 0600 from the start: SQLite gives its write-ahead log and index the same mode.
    bool CreateFile(SqlError* error) const {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            *error = SqlError(SQLITE_CANTOPEN, std::strerror(errno));
            return false;
        }
        ::close(fd);
        return true;
    }

    void Start() {
        try {
            if (file.has_parent_path()) base::Files::CreatePrivateDirectories(file.parent_path());
        } catch (const base::IOError& e) {
            base::Log::Errorf("Settings store {}: cannot create its folder ({}); changes will not be saved", Name(),
                              e.what());
            return;
        }
        std::error_code ec;
        const fs::file_status status = fs::status(file, ec);
        if (ec && status.type() != fs::file_type::not_found) {
            base::Log::Errorf("Settings store {} cannot be reached ({}); changes will not be saved", Name(), ec.message());
            return;
        }
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            base::Log::Errorf("Settings store {} is not a file; changes will not be saved", Name());
            return;
        }
        SqlError error(SQLITE_OK, "");
        const bool created = !fs::exists(status) && CreateFile(&error);
        if ((created || fs::exists(status)) && TryOpen(&error)) {
            KeepPrivate();
            return;
        }
        if (created || !fs::exists(status)) {
            // Nothing was there: leave nothing behind, not even an empty store.
            if (created) RemoveFiles();
            base::Log::Errorf("Settings store {}: cannot create it ({}); changes will not be saved", Name(), error.what());
            return;
        }
        if (error.damaged) return SetAside(error.what());
        // The file may well be intact (a full disk, a permission, a lock): it stays as it is, and the
        // run shows what it holds when it can be read (after a lock, a read would only wait as long
        // again).
        const int primary = error.code & 0xff;
        SqlError readError(SQLITE_OK, "");
        const bool loaded = primary != SQLITE_BUSY && primary != SQLITE_LOCKED && TryOpen(&readError, true);
        base::Log::Errorf("Settings store {} cannot be opened for writing ({}); it is left as it is, {}, and this "
                          "run's changes will not be saved",
                          Name(), error.what(), loaded ? "its values are loaded" : "the run starts without its values");
    }

    void RemoveFiles() const {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code ignored;
            fs::remove(WithSuffix(file, suffix), ignored);
        }
    }

    // SQLite has cleaned up the file's WAL and journal when it closed, so only the file itself moves.
    void SetAside(const std::string& reason) {
        fs::path aside = WithSuffix(file, ".corrupt");
        for (int n = 2; Taken(aside); ++n) aside = WithSuffix(file, "." + std::to_string(n) + ".corrupt");
        std::error_code ec;
        fs::rename(file, aside, ec);
        if (ec) {
            base::Log::Errorf("Settings store {} is unreadable ({}) and could not be moved aside ({}); starting empty, "
                              "changes will not be saved",
                              Name(), reason, ec.message());
            return;
        }
        base::Log::Errorf("Settings store {} is unreadable ({}); moved it aside as {} and starting empty", Name(), reason,
                          aside.string());

        SqlError error(SQLITE_OK, "");
        if (!CreateFile(&error) || !TryOpen(&error)) {
            RemoveFiles();
            base::Log::Errorf("Settings store {}: cannot create it ({}); changes will not be saved", Name(), error.what());
            return;
        }
        KeepPrivate();
    }

    void Put(std::string_view key, Value value) {
        auto it = entries.find(key);
        if (it == entries.end()) {
            it = entries.emplace(std::string(key), Entry{}).first;
        } else if (it->second.value && SameValue(*it->second.value, value)) {
            return;
        }
        it->second.value = std::move(value);
        it->second.dirty = changed = true;
    }

    void Delete(std::string_view key) {
        auto it = entries.find(key);
        if (it == entries.end() || !it->second.value) return;
        it->second.value.reset();
        it->second.dirty = changed = true;
    }

    template <class T>
    const T* Find(std::string_view key) const {
        auto it = entries.find(key);
        return it == entries.end() || !it->second.value ? nullptr : std::get_if<T>(&*it->second.value);
    }

    void Write() {
        Exec("BEGIN IMMEDIATE");
        if (replaceAll) Exec("DELETE FROM prefs");
        for (const auto& [key, entry] : entries) {
            if (!entry.dirty) continue;
            if (!entry.value) {
                if (replaceAll) continue;
                BindText(erase.get(), 1, key);
                Run(erase.get());
                continue;
            }
            sqlite3_stmt* s = upsert.get();
            BindText(s, 1, key);
            sqlite3_bind_int(s, 2, static_cast<int>(entry.value->index()));
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>)
                        sqlite3_bind_int(s, 3, v);
                    else if constexpr (std::is_same_v<T, float>)
                        sqlite3_bind_double(s, 3, static_cast<double>(v));
                    else
                        BindText(s, 3, v);
                },
                *entry.value);
            Run(s);
        }
        Exec("COMMIT");
    }

    void MarkSaved() {
        std::erase_if(entries, [](const auto& e) { return !e.second.value; });
        for (auto& [key, entry] : entries) entry.dirty = false;
        changed = replaceAll = false;
    }
};

SettingsStore::SettingsStore(fs::path file) : impl_(std::make_unique<Impl>()) {
    impl_->file = std::move(file);
    impl_->Start();
}

SettingsStore::~SettingsStore() {
    if (currentStore == this) currentStore = nullptr;
    impl_->Close();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = impl_->Find<int>(key);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = impl_->Find<float>(key);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = impl_->Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { impl_->Put(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { impl_->Put(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { impl_->Put(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const {
    auto it = impl_->entries.find(key);
    return it != impl_->entries.end() && it->second.value;
}

void SettingsStore::DeleteKey(std::string_view key) { impl_->Delete(key); }

void SettingsStore::DeleteAll() {
    impl_->entries.clear();
    impl_->changed = false;
    impl_->replaceAll = true;
}

bool SettingsStore::Save(std::chrono::milliseconds lockWait) {
    Impl& m = *impl_;
    if (!m.changed && !m.replaceAll) return true;
    if (!m.db) {
        if (!m.toldUnwritable) base::Log::Errorf("Settings store {}: not saved, the file could not be opened", m.Name());
        m.toldUnwritable = true;
        return false;
    }
    sqlite3_busy_timeout(m.db, static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(lockWait.count(), 0, INT_MAX)));
    try {
        m.Write();
    } catch (const SqlError& e) {
        if (!sqlite3_get_autocommit(m.db)) sqlite3_exec(m.db, "ROLLBACK", nullptr, nullptr, nullptr);
        base::Log::Errorf("Settings store {}: save failed ({}); the changes are kept for the next save", m.Name(),
                          e.what());
        return false;
    }
    m.MarkSaved();
    return true;
}

const fs::path& SettingsStore::File() const { return impl_->file; }
bool SettingsStore::Writable() const { return impl_->db != nullptr; }

void SettingsStore::SetFlushToDisk(bool flush) { flushToDisk = flush; }
bool SettingsStore::FlushesToDisk() { return flushToDisk; }

SettingsStore* SettingsStore::Current() { return currentStore; }
void SettingsStore::SetCurrent(SettingsStore* store) { currentStore = store; }

}  // namespace engine
