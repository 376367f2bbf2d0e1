// The faults a player meets at the executable: bad input, two games on one folder, a locked store,
// a full disk and a read-only folder. Each must end with a clear message and a status that says
// what happened, and never cost the progress already stored.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "base/Files.h"

namespace {
namespace fs = std::filesystem;
using apptest::RunGame;

using Prefs = std::map<std::string, std::string>;

// Progress as an earlier run of the game left it.
const Prefs kProgress = {{"JoelastUnlockedLevel", "5"}, {"coins", "120"},
                         {"firstStart", "1700000000"}, {"new_user", "1"}};

void Exec(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db); }

void WriteStore(const fs::path& file, const Prefs& prefs) {
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
    for (const auto& [key, value] : prefs) {
        const std::string sql = "INSERT INTO prefs VALUES ('" + key + "', 0, " + value + ")";
        Exec(db, sql.c_str());
    }
    sqlite3_close(db);
}

Prefs ReadStore(const fs::path& file) {
    Prefs prefs;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                prefs[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return prefs;
}

// What the earlier run stored is all still there (this run may have added to it).
::testing::AssertionResult Kept(const fs::path& store, const Prefs& expected) {
    const Prefs now = ReadStore(store);
    for (const auto& [key, value] : expected) {
        auto it = now.find(key);
        if (it == now.end() || it->second != value)
            return ::testing::AssertionFailure() << key << " is " << (it == now.end() ? "gone" : it->second);
    }
    return ::testing::AssertionSuccess();
}

bool AnySetAside(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().string().find(".corrupt") != std::string::npos) return true;
    return false;
}

fs::path WriteScript(const fs::path& folder, const std::string& name, const std::string& text) {
    const fs::path file = folder / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

fs::path ContentFolder() { return fs::path(std::getenv("GAME_SOURCE_DIR")) / "content" / "files"; }

// Boots to the start screen, opens a story (the run changes the store) and quits.
// On a first start the card's first tap may only close the partner game's welcome pop-up.
const char* kChangeAndQuit = "waitscene StartScreen\nwhile StartScreen\ntap StoryButtonJoe\nwait 0.3\nend\nwait 1\nquit\n";

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::getenv("GAME_SOURCE_DIR"), nullptr) << "run through CTest"; }
    fs::path Data() const { return dir_.Path() / "data"; }
    fs::path Store() const { return Data() / "settings.db"; }
    base::TemporaryDirectory dir_;
};

TEST_F(GameTest, BadInputIsNamedAndEndsWithStatus2) {
    const fs::path emptyContent = dir_.Path() / "empty";
    fs::create_directories(emptyContent);
    const fs::path brokenContent = dir_.Path() / "broken";
    fs::copy(ContentFolder(), brokenContent, fs::copy_options::recursive);
    const fs::path bigIdContent = dir_.Path() / "big-id";
    fs::copy(ContentFolder(), bigIdContent, fs::copy_options::recursive);
    base::Files::WriteAllText(brokenContent / "levels_en.json", R"({"Joe": [0, 1.5, 2]})");
    base::Files::WriteAllText(bigIdContent / "levels_tr.json", R"({"Joe": [0, 3000000000]})");
    const fs::path escapeContent = dir_.Path() / "escape-content";
    fs::copy(ContentFolder(), escapeContent, fs::copy_options::recursive);
    base::Files::WriteAllText(escapeContent / "strings_en.json", R"({"\u001b[2J\u0007": 1})");
    const std::string scripts = dir_.Path().string();

    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {{"--script", scripts}, {scripts + ": a folder, not a script"}},
        {{"--script", scripts + "/none.txt"}, {scripts + "/none.txt: no such file"}},
        {{"--script", scripts + "/\x1B[2Jnone.txt"}, {"/\\x1B[2Jnone.txt: no such file"}},
        {{"--script", WriteScript(dir_.Path(), "escape.txt", "wait 1\n\x1B[2J\x07jump\n")},
         {"escape.txt: line 2: unknown command '\\x1B[2J\\x07jump'"}},
        {{"--script", WriteScript(dir_.Path(), "hold.txt", "hold 540 960 1e7\n")},
         {"hold.txt: line 1: hold needs a number of seconds (0 to 86400)"}},
        {{"--script", WriteScript(dir_.Path(), "wait.txt", "wait 1e39\n")},
         {"wait.txt: line 1: wait needs a number of seconds (0 to 86400)"}},
        {{"--content", (dir_.Path() / "missing").string()}, {"content folder", "missing does not exist"}},
        {{"--content", emptyContent.string()}, {"strings_en.json"}},
        {{"--content", brokenContent.string()}, {"levels_en.json", "1.5"}},
        {{"--content", bigIdContent.string()}, {"levels_tr.json", "3000000000"}},
        {{"--content", escapeContent.string()}, {"strings_en.json", "\\x1B[2J\\x07"}},
        {{"--seconds", "nan"}, {"--seconds needs a number of seconds"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--data", Data().string(), "--seconds", "20"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.back());
        const auto run = RunGame(args);
        EXPECT_EQ(run.status, 2) << run.output;
        for (const auto& text : c.said) EXPECT_NE(run.output.find(text), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find('\x1B'), std::string::npos) << "a control byte reached the terminal";
        EXPECT_EQ(run.output.find("Scene loaded"), std::string::npos) << "the game started anyway";
    }
    EXPECT_FALSE(fs::exists(Data())) << "nothing was written for a run that never started";
}

// The healthy run, and a script whose move finds nothing: that run failed, and says where.
TEST_F(GameTest, AScriptRunsToItsEndOrFailsAtAMoveThatFindsNothing) {
    auto run = RunGame({"--data", Data().string(), "--seconds", "30", "--script",
                        WriteScript(dir_.Path(), "ok.txt", "waitscene StartScreen\nquit\n")});
    EXPECT_EQ(run.status, 0) << run.output;

    run = RunGame({"--data", Data().string(), "--seconds", "30", "--script",
                   WriteScript(dir_.Path(), "miss.txt", "waitscene StartScreen\ntap StoryButtonNoSuchStory\nquit\n")});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("[Script] line 2: no object 'StoryButtonNoSuchStory' on screen"), std::string::npos)
        << run.output;
}

// A script still under way when --seconds runs out never did what it was written for: the run
// failed, and says the line it was waiting on. One that reached its end before is a good run.
TEST_F(GameTest, AScriptCutShortByTheTimeLimitFailsAndSaysWhereItStood) {
    struct Case {
        const char* script;
        const char* seconds;
        int status;
        const char* said;  // none: no such message at all
    };
    const Case cases[] = {
        {"wait 0.1\nwaitscene NoSuchScene   # never comes\nquit\n", "2", 1,
         "[Script] the time ran out before the script's end, waiting at line 2: waitscene NoSuchScene\n"},
        {"# a long wait\n\nwait 30\nquit\n", "1", 1, "waiting at line 3: wait 30\n"},
        {"hold 540 960 30\n", "1", 1, "waiting at line 1: hold 540 960 30\n"},
        // The line is the script's text: what a terminal would act on is shown escaped.
        {"waitscene \x1B[2JGone\x07\n", "1", 1, "waiting at line 1: waitscene \\x1B[2JGone\\x07\n"},
        {"wait 0.1\n", "1.5", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = RunGame({"--data", Data().string(), "--seconds", c.seconds, "--script",
                                  WriteScript(dir_.Path(), "script.txt", c.script)});
        EXPECT_EQ(run.status, c.status) << run.output;
        if (c.said) EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        else EXPECT_EQ(run.output.find("time ran out"), std::string::npos) << run.output;
    }
}

TEST_F(GameTest, TheDataFolderAndTheStoreAreThePlayersAlone) {
    const fs::path data = dir_.Path() / "new" / "data";
    const auto run = RunGame({"--data", data.string(), "--seconds", "30", "--script",
                              WriteScript(dir_.Path(), "quit.txt", "waitscene StartScreen\nquit\n")});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const fs::path& folder : {dir_.Path() / "new", data})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
    }
    EXPECT_TRUE(fs::exists(data / "settings.db"));
}

// A second game on the same folder would write its older progress over the first one's: it is
// refused at once, and the first one plays on.
TEST_F(GameTest, ASecondGameOnTheSameDataFolderIsRefused) {
    WriteStore(Store(), kProgress);
    apptest::GameProcess first({"--data", Data().string(), "--seconds", "30", "--script",
                                WriteScript(dir_.Path(), "first.txt", "waitscene StartScreen\nwait 2\nquit\n")});
    ASSERT_TRUE(first.WaitForOutput("Scene loaded: SplashScene")) << first.Output();
    const auto second = RunGame({"--data", Data().string(), "--seconds", "5"});
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("another game is running on the data folder " + Data().string()), std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("Scene loaded"), std::string::npos) << second.output;
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_TRUE(Kept(Store(), kProgress));

    const auto later = RunGame({"--data", Data().string(), "--seconds", "1"});
    EXPECT_EQ(later.status, 0) << "the folder is free once the first game ended\n" << later.output;
}

// The first start makes the folder: it is locked from then on too.
TEST_F(GameTest, ASecondGameIsRefusedOnTheFirstStartToo) {
    apptest::GameProcess first({"--data", Data().string(), "--seconds", "30", "--script",
                                WriteScript(dir_.Path(), "first.txt", "waitscene StartScreen\nwait 2\nquit\n")});
    ASSERT_TRUE(first.WaitForOutput("Scene loaded: SplashScene")) << first.Output();
    const auto second = RunGame({"--data", Data().string(), "--seconds", "5"});
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("another game is running"), std::string::npos) << second.output;
    EXPECT_EQ(first.Wait(), 0) << first.Output();
}

// Ended from outside (Ctrl-C, the session closing): the run ends through its last save, as done when
// that save works (its script still under way is no failure: the player stopped it), and with the
// error and status 1 when another process has held the store's lock all along.
TEST_F(GameTest, ARunEndedBySignalEndsThroughItsLastSave) {
    struct Case {
        int signal;
        bool locked;
        int status;
    };
    for (const Case c : {Case{SIGINT, false, 0}, Case{SIGTERM, true, 1}}) {
        SCOPED_TRACE(c.signal);
        fs::remove_all(Data());
        WriteStore(Store(), kProgress);
        sqlite3* holder = nullptr;
        if (c.locked) {
            ASSERT_EQ(sqlite3_open(Store().c_str(), &holder), SQLITE_OK);
            Exec(holder, "BEGIN IMMEDIATE");
        }
        apptest::GameProcess game({"--data", Data().string(), "--seconds", "30", "--script",
                                   WriteScript(dir_.Path(), "play.txt", "waitscene StartScreen\nwhile StartScreen\ntap StoryButtonJoe\nwait 0.3\nend\nwait 1\nshow\nwaitscene Never\n")});
        ASSERT_TRUE(game.WaitForOutput("[Screen]")) << game.Output();
        game.Signal(c.signal);
        EXPECT_EQ(game.Wait(), c.status) << game.Output();
        if (holder) {
            Exec(holder, "COMMIT");
            sqlite3_close(holder);
        }
        EXPECT_EQ(game.Output().find("[Game] The progress of this run could not be saved") != std::string::npos, c.locked)
            << game.Output();
        EXPECT_TRUE(Kept(Store(), kProgress));
        EXPECT_EQ(ReadStore(Store()).count("lastPlayedStory"), c.locked ? 0u : 1u);
    }
}

// Another process holds the store's write lock for the whole run: the game waits a little at its
// last save, then says the progress of the run is lost and ends with status 1. What was stored
// before stays.
TEST_F(GameTest, AStoreLockedByAnotherProcessEndsTheRunWithAnError) {
    WriteStore(Store(), kProgress);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(Store().c_str(), &holder), SQLITE_OK);
    Exec(holder, "BEGIN IMMEDIATE");
    // The first start's own writes (achievements, the rater) are this run's changes.
    const auto run = RunGame({"--data", Data().string(), "--seconds", "30", "--script",
                              WriteScript(dir_.Path(), "quit.txt", "waitscene StartScreen\nquit\n")});
    Exec(holder, "COMMIT");
    sqlite3_close(holder);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("save failed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Game] The progress of this run could not be saved"), std::string::npos) << run.output;
    EXPECT_TRUE(Kept(Store(), kProgress));
    EXPECT_FALSE(AnySetAside(Data()));
}

// A small file system of this test's own (a tmpfs in a mount namespace of this process, which the
// game it starts shares), where the machine allows one.
class SmallDiskTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        disk_ = dir_.Path() / "disk";
        fs::create_directories(disk_);
        if (auto why = MountSmallDisk()) GTEST_SKIP() << "no small file system on this machine: " << *why;
    }
    void TearDown() override {
        if (mounted_) umount2(disk_.c_str(), MNT_DETACH);
    }
    fs::path Data() const { return disk_ / "data"; }
    fs::path Store() const { return Data() / "settings.db"; }

    // Fills the disk to its last byte; returns the filler, to free the space again.
    fs::path Fill() {
        const fs::path filler = disk_ / "filler";
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
        // The last partial block: byte by byte.
        out.clear();
        while (out.put('x') && out.flush()) {
        }
        return filler;
    }

    void Remount(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(mount("tmpfs", disk_.c_str(), "tmpfs", flags, "size=2m"), 0) << std::strerror(errno);
    }

    fs::path disk_;

private:
    std::optional<std::string> MountSmallDisk() {
        if (unshare(CLONE_NEWNS) != 0) {
            // Without the right to, a user namespace of our own grants it, mapped to our own user.
            const uid_t uid = getuid();
            const gid_t gid = getgid();
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("private mounts: ") + std::strerror(errno);
        if (mount("tmpfs", disk_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") != 0)
            return std::string("mount tmpfs: ") + std::strerror(errno);
        mounted_ = true;
        return std::nullopt;
    }
    bool mounted_ = false;
};

// A full disk is no damage: the store stays exactly as it was (never set aside, never replaced by
// an empty one), the run says it cannot save and ends with status 1, and once there is room again
// the next start has all the progress.
TEST_F(SmallDiskTest, AFullDiskNeverCostsTheProgress) {
    WriteStore(Store(), kProgress);
    const fs::path filler = Fill();
    auto run = RunGame({"--data", Data().string(), "--seconds", "30", "--script",
                        WriteScript(dir_.Path(), "change.txt", kChangeAndQuit)});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("left as it is"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Game] The progress of this run could not be saved"), std::string::npos) << run.output;
    EXPECT_FALSE(AnySetAside(Data()));

    // A first start on a full disk leaves no empty store behind to be taken for a fresh game later.
    const fs::path fresh = disk_ / "fresh";
    run = RunGame({"--data", fresh.string(), "--seconds", "30", "--script",
                   WriteScript(dir_.Path(), "quit.txt", "waitscene StartScreen\nquit\n")});
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(fresh / "settings.db"));

    fs::remove(filler);
    run = RunGame({"--data", Data().string(), "--seconds", "30", "--script", (dir_.Path() / "change.txt").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Kept(Store(), kProgress));
    EXPECT_EQ(ReadStore(Store()).count("lastPlayedStory"), 1u) << "this run saved";
}

TEST_F(SmallDiskTest, AReadOnlyDataFolderNeverCostsTheProgress) {
    WriteStore(Store(), kProgress);
    Remount(true);
    auto run = RunGame({"--data", Data().string(), "--seconds", "30", "--script",
                        WriteScript(dir_.Path(), "change.txt", kChangeAndQuit)});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("left as it is"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Game] The progress of this run could not be saved"), std::string::npos) << run.output;
    Remount(false);
    EXPECT_FALSE(AnySetAside(Data()));
    EXPECT_TRUE(Kept(Store(), kProgress));
    run = RunGame({"--data", Data().string(), "--seconds", "30", "--script", (dir_.Path() / "change.txt").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Kept(Store(), kProgress));
}

}  // namespace
