#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one statement on the file through a connection of its own, behind the store's back.
void ExecDirect(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings_store_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "data" / "settings.db";  // the folder does not exist yet
        base::Log::AddSink(log_);
        base::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        base::Log::RemoveSink(log_);
        base::Log::SetStderrEnabled(true);
        fs::remove_all(dir_);
    }
    bool LoggedError() const { return log_->Contains(base::LogLevel::Error, ""); }

    fs::path dir_;
    fs::path file_;
    std::shared_ptr<base::CapturingSink> log_ = std::make_shared<base::CapturingSink>();
};

TEST_F(SettingsStoreTest, ValuesAreTypedAndOtherTypesReadAsTheDefault) {
    SettingsStore store(file_);
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 50), 50);
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetFloat("coins"), 0.0f);
    EXPECT_EQ(store.GetString("coins"), "");

    store.SetInt("coins", 7);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Zoe");
    EXPECT_TRUE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 50), 7);
    EXPECT_EQ(store.GetFloat("volume", 1.0f), 0.25f);
    EXPECT_EQ(store.GetString("name", "x"), "Zoe");

    EXPECT_EQ(store.GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("coins", "d"), "d");
    EXPECT_EQ(store.GetInt("volume", 3), 3);
    EXPECT_EQ(store.GetString("volume", "d"), "d");
    EXPECT_EQ(store.GetInt("name", 4), 4);
    EXPECT_EQ(store.GetFloat("name", 4.5f), 4.5f);

    // Setting another type replaces the value together with its type.
    store.SetString("coins", "many");
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetString("coins"), "many");

    store.DeleteKey("coins");
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetString("coins", "gone"), "gone");
    EXPECT_TRUE(store.HasKey("volume"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(LoggedError());
}

// The "two engine runs" case: what one store saved, the next store on the same file reads exactly.
TEST_F(SettingsStoreTest, SavedValuesComeBackInTheNextStore) {
    using Value = std::variant<int, float, std::string>;
    const std::vector<std::pair<std::string, Value>> cases = {
        {"zero", 0},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"tenth", 0.1f},
        {"negativeZero", -0.0f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"empty", ""s},
        {"unicode", "héllo ✓ 日本語 مرحبا"s},
        {"embeddedNul", "a\0b"s},
        {"quotes", "it's \"quoted\""s},
        {"'); DROP TABLE prefs; --", "key text is data"s},
        {"", "empty key"s},
        {"key\0with nul"s, 5},
    };
    {
        SettingsStore first(file_);
        for (const auto& [key, value] : cases) {
            std::visit(
                [&, &key = key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) first.SetInt(key, v);
                    else if constexpr (std::is_same_v<T, float>) first.SetFloat(key, v);
                    else first.SetString(key, v);
                },
                value);
        }
        EXPECT_TRUE(first.Save());
    }
    SettingsStore second(file_);
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(second.HasKey(key));
        if (const int* i = std::get_if<int>(&value)) {
            EXPECT_EQ(second.GetInt(key, -1), *i);
        }
        if (const std::string* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(second.GetString(key, "-"), *s);
        }
        if (const float* f = std::get_if<float>(&value)) {
            float read = second.GetFloat(key, 42.0f);
            if (std::isnan(*f)) {
                EXPECT_TRUE(std::isnan(read));
            } else {
                EXPECT_EQ(read, *f);
                EXPECT_EQ(std::signbit(read), std::signbit(*f));
            }
        }
    }
    EXPECT_FALSE(LoggedError());

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, OnlySaveWritesToTheFile) {
    {
        SettingsStore store(file_);
        store.SetInt("level", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("level", 2);
        store.SetInt("coins", 80);
        store.DeleteAll();  // dropped without a save as well
    }
    SettingsStore next(file_);
    EXPECT_EQ(next.GetInt("level"), 1);
    EXPECT_FALSE(next.HasKey("coins"));
}

TEST_F(SettingsStoreTest, SaveWritesOnlyTheKeysChangedOrDeleted) {
    SettingsStore store(file_);
    store.SetInt("mine", 1);
    store.SetInt("theirs", 2);
    store.SetInt("doomed", 3);
    ASSERT_TRUE(store.Save());

    // Rows the store has not touched since its last save must not be rewritten from memory.
    ExecDirect(file_, "UPDATE prefs SET value = 20 WHERE key = 'theirs'");
    store.SetInt("mine", 10);
    store.SetInt("theirs", 2);  // the value it already has: not a change
    store.DeleteKey("doomed");
    ASSERT_TRUE(store.Save());

    SettingsStore next(file_);
    EXPECT_EQ(next.GetInt("mine"), 10);
    EXPECT_EQ(next.GetInt("theirs"), 20);
    EXPECT_FALSE(next.HasKey("doomed"));
}

TEST_F(SettingsStoreTest, DeleteAllThenSaveReplacesEverything) {
    {
        SettingsStore store(file_);
        store.SetInt("a", 1);
        store.SetString("b", "two");
        ASSERT_TRUE(store.Save());
    }
    ExecDirect(file_, "INSERT INTO prefs (key, type, value) VALUES ('written elsewhere', 0, 5)");
    {
        SettingsStore store(file_);
        store.DeleteAll();
        store.SetInt("c", 3);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
    }
    SettingsStore next(file_);
    EXPECT_EQ(next.GetInt("c"), 3);
    EXPECT_EQ(next.GetInt("a"), 1);
    EXPECT_FALSE(next.HasKey("b"));
    EXPECT_FALSE(next.HasKey("written elsewhere"));
}

TEST_F(SettingsStoreTest, CorruptFileIsReportedSetAsideAndTheStoreStartsEmpty) {
    // A real store cut short, so its header promises pages that are gone.
    std::string truncated;
    {
        SettingsStore store(file_);
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
        ASSERT_TRUE(store.Save());
    }
    truncated = ReadBytes(file_);
    truncated.resize(truncated.size() / 2);
    fs::remove(file_);

    const std::vector<std::pair<std::string, std::string>> corruptions = {
        {"garbage", "this is not a database, only some garbage bytes \x01\x02\xff and more garbage"s},
        {"truncated", truncated},
    };
    const std::vector<fs::path> asides = {dir_ / "data" / "settings.db.corrupt", dir_ / "data" / "settings.db.2.corrupt"};
    for (std::size_t n = 0; n < corruptions.size(); ++n) {
        SCOPED_TRACE(corruptions[n].first);
        log_->Clear();
        WriteBytes(file_, corruptions[n].second);
        {
            SettingsStore store(file_);
            EXPECT_TRUE(log_->Contains(base::LogLevel::Error, file_.string()));
            EXPECT_FALSE(store.HasKey("key1"));
            EXPECT_EQ(ReadBytes(asides[n]), corruptions[n].second);

            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(ReadBytes(asides[0]), corruptions[0].second);  // an earlier aside is never overwritten

        log_->Clear();
        SettingsStore reopened(file_);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_FALSE(LoggedError());
    }
}

TEST_F(SettingsStoreTest, FileThatCannotBeOpenedIsReportedAndSaveFails) {
    fs::create_directories(file_);  // a folder where the file should be
    SettingsStore store(file_);
    EXPECT_TRUE(log_->Contains(base::LogLevel::Error, file_.string()));
    store.SetInt("coins", 60);
    EXPECT_EQ(store.GetInt("coins"), 60);
    log_->Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log_->Contains(base::LogLevel::Error, file_.string()));
    EXPECT_TRUE(fs::is_directory(file_));
}

// Kills the child if a failed assertion leaves the test early.
struct Child {
    pid_t pid = -1;
    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

constexpr int kBatchKeys = 200;

// The child: saves batches in which every key carries the same counter, and reports each
// counter once its save has completed. Never returns.
[[noreturn]] void SaveBatchesForever(const fs::path& file, int reportFd) {
    SettingsStore store(file);
    for (int counter = store.GetInt("k0") + 1;; ++counter) {
        for (int i = 0; i < kBatchKeys; ++i) store.SetInt("k" + std::to_string(i), counter);
        store.SetString("label", std::to_string(counter));
        if (!store.Save()) _exit(2);
        if (write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) _exit(3);
    }
}

TEST_F(SettingsStoreTest, KillDuringSavesLeavesSomeCompletedSave) {
    // Number of completed saves to wait for before each kill; each run continues the last one's file.
    for (int killAfter : {1, 2, 5, 17, 40}) {
        SCOPED_TRACE("killed after save report " + std::to_string(killAfter));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        Child child;
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            close(fds[0]);
            SaveBatchesForever(file_, fds[1]);
        }
        close(fds[1]);
        int reported = 0;
        for (int n = 0; n < killAfter; ++n)
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        child.pid = -1;
        // The child runs ahead of the reads: the last save it reported is the last one in the pipe.
        for (int next = 0; read(fds[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next);) reported = next;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;

        SettingsStore reopened(file_);
        const int value = reopened.GetInt("k0", -1);
        // The last reported save, or the one after it if it completed before the kill landed.
        EXPECT_TRUE(value == reported || value == reported + 1) << value << " after report " << reported;
        int torn = 0;
        for (int i = 0; i < kBatchKeys; ++i) torn += reopened.GetInt("k" + std::to_string(i), -1) != value;
        EXPECT_EQ(torn, 0);
        EXPECT_EQ(reopened.GetString("label"), std::to_string(value));
        EXPECT_FALSE(LoggedError());
    }
}

}  // namespace
}  // namespace engine
