#include "engine/storage/SettingsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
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

// SQLite's own file layer with a switch that fills the disk: writes fail with SQLITE_FULL and the
// write-ahead log's shared index cannot grow, as on a file system with no space left. Installed
// as the default for the whole test process; while the disk is not full it only passes calls on,
// counting the syncs.
class FullDisk {
public:
    static void Install() {
        static const bool installed = [] {
            real_ = sqlite3_vfs_find(nullptr);
            vfs_ = *real_;
            vfs_.zName = "full-disk";
            vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
            vfs_.xOpen = &Open;
            methods_ = {3,       &Close,      &Read,         &Write,      &Truncate, &Sync,
                        &Size,   &Lock,       &Unlock,       &Reserved,   &Control,  &SectorSize,
                        &Device, &ShmMap,     &ShmLock,      &ShmBarrier, &ShmUnmap, &Fetch,
                        &Unfetch};
            return sqlite3_vfs_register(&vfs_, 1) == SQLITE_OK;
        }();
        ASSERT_TRUE(installed);
    }
    static inline std::atomic<bool> full{false};
    static inline std::atomic<int> syncs{0};

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->Real(); }
    static const sqlite3_io_methods& M(sqlite3_file* f) { return *R(f)->pMethods; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
        int rc = real_->xOpen(real_, name, R(f), flags, out);
        f->pMethods = R(f)->pMethods ? &methods_ : nullptr;
        return rc;
    }
    static int Close(sqlite3_file* f) { return M(f).xClose(R(f)); }
    static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return M(f).xRead(R(f), b, n, at); }
    static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        return full ? SQLITE_FULL : M(f).xWrite(R(f), b, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return M(f).xTruncate(R(f), size); }
    static int Sync(sqlite3_file* f, int flags) {
        ++syncs;
        return M(f).xSync(R(f), flags);
    }
    static int Size(sqlite3_file* f, sqlite3_int64* size) { return M(f).xFileSize(R(f), size); }
    static int Lock(sqlite3_file* f, int level) { return M(f).xLock(R(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return M(f).xUnlock(R(f), level); }
    static int Reserved(sqlite3_file* f, int* out) { return M(f).xCheckReservedLock(R(f), out); }
    static int Control(sqlite3_file* f, int op, void* arg) { return M(f).xFileControl(R(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return M(f).xSectorSize(R(f)); }
    static int Device(sqlite3_file* f) { return M(f).xDeviceCharacteristics(R(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return full && extend ? SQLITE_IOERR_SHMSIZE : M(f).xShmMap(R(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return M(f).xShmLock(R(f), offset, n, flags); }
    static void ShmBarrier(sqlite3_file* f) { M(f).xShmBarrier(R(f)); }
    static int ShmUnmap(sqlite3_file* f, int remove) { return M(f).xShmUnmap(R(f), remove); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return M(f).xFetch(R(f), at, n, out); }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return M(f).xUnfetch(R(f), at, p); }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods methods_{};
};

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
    // Every row still reads, but the header counts free pages that are not there: only SQLite's
    // own check finds it.
    std::string badFreeList = truncated;
    ASSERT_EQ(badFreeList.substr(36, 4), std::string(4, '\0'));
    badFreeList[39] = 3;
    truncated.resize(truncated.size() / 2);
    fs::remove(file_);

    const std::vector<std::pair<std::string, std::string>> corruptions = {
        {"garbage", "this is not a database, only some garbage bytes \x01\x02\xff and more garbage"s},
        {"truncated", truncated},
        {"a wrong free-page count", badFreeList},
    };
    const std::vector<fs::path> asides = {dir_ / "data" / "settings.db.corrupt", dir_ / "data" / "settings.db.2.corrupt",
                                          dir_ / "data" / "settings.db.3.corrupt"};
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

// A file that is ours but of another shape, or corrupt, is set aside; a database that merely lacks
// the table, with other tables of its own, is kept and given the table.
TEST_F(SettingsStoreTest, OnlyAStoreOfTheWrongShapeIsSetAside) {
    struct Case {
        const char* name;
        const char* sql;
        bool setAside;
    };
    const Case cases[] = {
        {"other columns", "CREATE TABLE prefs (a, b)", true},
        {"key not the primary key", "CREATE TABLE prefs (key TEXT, type INTEGER, value)", true},
        {"an extra column", "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value, extra)", true},
        {"no prefs table", "CREATE TABLE other (x); INSERT INTO other VALUES (7)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        ExecDirect(file_, c.sql);
        log_->Clear();
        {
            SettingsStore store(file_);
            store.SetInt("coins", 3);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(fs::exists(fs::path(file_.string() + ".corrupt")), c.setAside);
        EXPECT_EQ(LoggedError(), c.setAside);
        SettingsStore reopened(file_);
        EXPECT_EQ(reopened.GetInt("coins"), 3);
        if (!c.setAside) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, "SELECT x FROM other", nullptr, nullptr, nullptr), SQLITE_OK) << "their table stays";
            sqlite3_close(db);
        }
    }
}

// Not damaged, only not writable now (a full disk that cannot even hold the log's index, another
// process's lock taken before the store opens): the file stays exactly as it is, is never set
// aside nor replaced by an empty store, the run cannot save, and once the fault is gone the
// progress is all there.
TEST_F(SettingsStoreTest, AStoreThatCannotBeOpenedForWritingIsLeftAlone) {
    FullDisk::Install();
    sqlite3* holder = nullptr;
    struct Fault {
        const char* name;
        std::function<void()> begin, end;
        int levelShown;  // the run shows what the file holds when it can still read it
    };
    const Fault faults[] = {
        {"a full disk", [] { FullDisk::full = true; }, [] { FullDisk::full = false; }, 9},
        {"a lock taken before",
         [&] {
             ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 9",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK)
                 << sqlite3_errmsg(holder);
         },
         [&] {
             EXPECT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(holder);
         },
         0},
    };
    {
        SettingsStore store(file_);
        store.SetInt("level", 9);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadBytes(file_);
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        log_->Clear();
        fault.begin();
        {
            SettingsStore store(file_);
            EXPECT_TRUE(log_->Contains(base::LogLevel::Error, "left as it is"));
            EXPECT_FALSE(store.Writable());
            EXPECT_EQ(store.GetInt("level"), fault.levelShown);
            store.SetInt("level", 10);
            EXPECT_FALSE(store.Save());
        }
        fault.end();
        for (const auto& entry : fs::directory_iterator(file_.parent_path()))
            EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
        EXPECT_EQ(ReadBytes(file_), before);
        log_->Clear();
        SettingsStore later(file_);
        EXPECT_EQ(later.GetInt("level"), 9);
        EXPECT_TRUE(later.Writable());
        EXPECT_FALSE(LoggedError());
    }
}

// Nothing was there: nothing is left behind, not even an empty store a later start would take
// for a fresh game.
TEST_F(SettingsStoreTest, AFirstStartOnAFullDiskLeavesNoEmptyStore) {
    FullDisk::Install();
    FullDisk::full = true;
    {
        SettingsStore store(file_);
        EXPECT_TRUE(log_->Contains(base::LogLevel::Error, file_.string()));
        EXPECT_FALSE(store.Writable());
    }
    FullDisk::full = false;
    EXPECT_TRUE(fs::is_empty(file_.parent_path()));
}

TEST_F(SettingsStoreTest, ASaveOnAFullDiskFailsAndKeepsItsChangesForTheNext) {
    FullDisk::Install();
    SettingsStore store(file_);
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("level", 2);
    FullDisk::full = true;
    EXPECT_FALSE(store.Save());
    FullDisk::full = false;
    EXPECT_TRUE(log_->Contains(base::LogLevel::Error, "save failed"));
    EXPECT_TRUE(store.Save());
    SettingsStore next(file_);
    EXPECT_EQ(next.GetInt("level"), 2);
}

// The game's stores wait for the disk at each save. One opened while flushing is off (a test's
// scratch store) opens, saves and closes without a single sync whatever the switch says later,
// and the stores opened before and after it flush.
TEST_F(SettingsStoreTest, AStoreOpenedWithFlushingOffNeverSyncs) {
    FullDisk::Install();
    ASSERT_TRUE(SettingsStore::FlushesToDisk());
    const auto saveTwice = [](SettingsStore& store) {
        for (int value : {1, 2}) {
            store.SetInt("level", value);
            EXPECT_TRUE(store.Save());
        }
    };
    SettingsStore flushed(file_);
    FullDisk::syncs = 0;
    saveTwice(flushed);
    EXPECT_GE(FullDisk::syncs, 2) << "a sync for each save";

    const fs::path scratchFile = dir_ / "scratch.db";
    FullDisk::syncs = 0;
    SettingsStore::SetFlushToDisk(false);
    {
        SettingsStore scratch(scratchFile);
        SettingsStore::SetFlushToDisk(true);
        saveTwice(scratch);
        scratch.DeleteAll();
        scratch.SetString("name", "Zoe");
        EXPECT_TRUE(scratch.Save());
    }
    EXPECT_EQ(FullDisk::syncs, 0);
    SettingsStore reopened(scratchFile);
    EXPECT_EQ(reopened.GetString("name"), "Zoe");
    EXPECT_FALSE(reopened.HasKey("level"));

    for (SettingsStore* store : {&flushed, &reopened}) {
        FullDisk::syncs = 0;
        store->SetInt("coins", 3);
        EXPECT_TRUE(store->Save());
        EXPECT_GE(FullDisk::syncs, 1) << store->File();
    }
    EXPECT_FALSE(LoggedError());
}

// During play a save waits only a few milliseconds for another process's write lock: the frame goes
// on, and the changes wait for the next save. The save on the way out waits a passing lock out,
// and fails only on a lasting one, keeping its changes as well.
TEST_F(SettingsStoreTest, APlaySaveWaitsBrieflyForALockAndALeavingSaveWaitsItOut) {
    using Clock = std::chrono::steady_clock;
    SettingsStore store(file_);
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Save());

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("level", 2);
    auto start = Clock::now();
    EXPECT_FALSE(store.Save());
    // A few milliseconds; this bound leaves room for a loaded machine.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    // Not a wait of a tenth of a second or more: the fastest of a few tries shows it under load too.
    auto fastest = Clock::duration::max();
    for (int i = 0; i < 5; ++i) {
        const auto begun = Clock::now();
        EXPECT_FALSE(store.Save());
        fastest = std::min(fastest, Clock::now() - begun);
    }
    EXPECT_LT(fastest, std::chrono::milliseconds(100));
    EXPECT_TRUE(log_->Contains(base::LogLevel::Error, "save failed"));

    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_TRUE(store.Save(SettingsStore::LeavingLockWait)) << "a lock held for 0.3 s is waited out";
    release.join();
    EXPECT_EQ(SettingsStore(file_).GetInt("level"), 2) << "what the failed save kept";

    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("level", 3);
    start = Clock::now();
    EXPECT_FALSE(store.Save(SettingsStore::LeavingLockWait));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(1500));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(store.Save()) << "the changes were kept";
    SettingsStore next(file_);
    EXPECT_EQ(next.GetInt("level"), 3);
}

// Root passes every file permission: this thread gives that up while it lives, so a file without
// write permission is one to it as to a player. Nothing without those rights.
class AsPlayer {
public:
    AsPlayer() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) lowered[0].effective &= ~(1u << cap);
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~AsPlayer() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A store file the player may not write, in a folder the player may: as a read-only folder is,
// said once at the start, its values loaded, every save failing, and nothing made beside it.
TEST_F(SettingsStoreTest, AReadOnlyFileInAWritableFolderIsNeverWritten) {
    {
        SettingsStore store(file_);
        store.SetInt("level", 9);
        ASSERT_TRUE(store.Save());
    }
    const auto beside = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) names.push_back(entry.path().filename().string());
        return names;
    };
    ASSERT_EQ(beside(), std::vector<std::string>{"settings.db"});
    const std::string before = ReadBytes(file_);
    fs::permissions(file_, fs::perms::owner_read);
    log_->Clear();
    {
        AsPlayer player;
        const int probe = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC);
        if (probe >= 0) ::close(probe);
        ASSERT_LT(probe, 0) << "this test cannot take write permission away";
        SettingsStore store(file_);
        EXPECT_FALSE(store.Writable());
        EXPECT_EQ(store.GetInt("level"), 9);
        ASSERT_EQ(log_->Entries().size(), 1u);
        EXPECT_TRUE(log_->Contains(base::LogLevel::Error, "cannot be opened for writing (the file is read-only)"));
        EXPECT_TRUE(log_->Contains(base::LogLevel::Error, "will not be saved"));
        for (int level : {10, 11, 12}) {
            store.SetInt("level", level);
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Save(SettingsStore::LeavingLockWait));
        }
        EXPECT_EQ(beside(), std::vector<std::string>{"settings.db"});
        EXPECT_EQ(log_->Entries().size(), 2u) << "the first failed save says so, no other";
    }
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(beside(), std::vector<std::string>{"settings.db"});
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    log_->Clear();
    SettingsStore later(file_);
    EXPECT_TRUE(later.Writable());
    EXPECT_EQ(later.GetInt("level"), 9);
    EXPECT_FALSE(LoggedError());
}

// Progress is the player's alone: the folder is made 0700 and the files 0600 whatever the umask,
// and a file an older build left readable to others is narrowed.
TEST_F(SettingsStoreTest, TheStoresFolderAndFilesAreThePlayersAlone) {
    const mode_t old = ::umask(0);
    {
        SettingsStore store(file_);
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Save());
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path p = file_.string() + suffix;
            if (!fs::exists(p)) continue;
            EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << p;
        }
        EXPECT_EQ(fs::status(file_.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    ::umask(old);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    SettingsStore reopened(file_);
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(reopened.GetInt("coins"), 1);
}

// The write-ahead log and its index an older build left readable (it crashed, or another connection
// keeps them) are narrowed too: the log holds the latest saves.
TEST_F(SettingsStoreTest, ALogAndIndexLeftReadableAreNarrowed) {
    fs::create_directories(file_.parent_path());
    ExecDirect(file_, "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                      "value) WITHOUT ROWID; INSERT INTO prefs VALUES ('coins', 0, 1)");
    // Open, this connection keeps the log and its index on disk.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    for (const char* suffix : {"-wal", "-shm"}) {
        ASSERT_TRUE(fs::exists(file_.string() + suffix)) << suffix;
        fs::permissions(file_.string() + suffix, readable);
    }
    {
        SettingsStore store(file_);
        EXPECT_EQ(store.GetInt("coins"), 2);
        for (const char* suffix : {"-wal", "-shm"})
            EXPECT_EQ(fs::status(file_.string() + suffix).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << suffix;
    }
    sqlite3_close(other);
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
[[noreturn]] void SaveBatchesForever(const fs::path& file, int reportFd, bool flush) {
    SettingsStore::SetFlushToDisk(flush);
    SettingsStore store(file);
    for (int counter = store.GetInt("k0") + 1;; ++counter) {
        for (int i = 0; i < kBatchKeys; ++i) store.SetInt("k" + std::to_string(i), counter);
        store.SetString("label", std::to_string(counter));
        if (!store.Save()) _exit(2);
        if (write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) _exit(3);
    }
}

// Also for a store that does not flush (a test's scratch store): a crash of the program loses
// no completed save, only the machine's would.
TEST_F(SettingsStoreTest, KillDuringSavesLeavesSomeCompletedSave) {
    // Number of completed saves to wait for before each kill; each run continues the last one's file.
    const struct {
        bool flush;
        int killAfter;
    } runs[] = {{true, 1}, {true, 2}, {true, 5}, {true, 17}, {true, 40}, {false, 1}, {false, 5}, {false, 40}};
    for (const auto& [flush, killAfter] : runs) {
        SCOPED_TRACE((flush ? "flushed, " : "not flushed, ") + "killed after save report "s + std::to_string(killAfter));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        Child child;
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            close(fds[0]);
            SaveBatchesForever(file_, fds[1], flush);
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
