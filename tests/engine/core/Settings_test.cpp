#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Files.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class PauseSaver : public Behaviour {
public:
    bool* paused = nullptr;
    void OnApplicationPause(bool p) override { *paused = p; }
};

// Writes its last word on the way out, as a game's quit hook does.
class QuitWriter : public Behaviour {
public:
    void OnApplicationQuit() override { PlayerPrefs::SetInt("lastWord", 1); }
};

// A script static inside a class template (a singleton base, a counter per level type): a
// separate registration member of a template is never made, so the static carries its reset.
template <class T>
struct PerType {
    static inline RunStatic<int> opened{0};
    static inline RunStatic<const char*> lastName{"none"};
};
struct LevelA {};
struct LevelB {};

TEST(EngineRunsTest, ScriptStaticsInClassTemplatesStartFreshEachRun) {
    testkit::EngineHarness h;
    PerType<LevelA>::opened = 3;
    PerType<LevelA>::lastName = "Prison2";
    PerType<LevelB>::opened.value() += 1;
    GameObject::Create("Level");
    h.Step();
    EXPECT_EQ(PerType<LevelA>::opened.value(), 3) << "a scene reload keeps statics";
    h.Restart();
    EXPECT_EQ(PerType<LevelA>::opened.value(), 0);
    EXPECT_STREQ(PerType<LevelA>::lastName.value(), "none");
    EXPECT_EQ(PerType<LevelB>::opened.value(), 0);
}

TEST(EngineRunsTest, SettingsPersistAcrossRunsWhenSavedOnPauseOrQuit) {
    testkit::EngineHarness h;
    bool paused = false;
    GameObject::Create("Saver")->AddComponent<PauseSaver>()->paused = &paused;
    PlayerPrefs::SetInt("coins", 70);
    h.engine().SetPaused(true);
    EXPECT_TRUE(paused);
    PlayerPrefs::SetString("lang", "TR");
    h.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 50), 70) << "saved on pause";
    EXPECT_FALSE(PlayerPrefs::HasKey("lang")) << "not saved: the run ended without a save";
    PlayerPrefs::SetString("lang", "TR");
    EXPECT_TRUE(h.engine().Quit());
    h.Restart();
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "TR") << "saved on quit";
}

// The quit hooks run before the last save, so what they write is kept.
TEST(EngineRunsTest, WhatTheQuitHooksWriteIsSaved) {
    testkit::EngineHarness h;
    GameObject::Create("Writer")->AddComponent<QuitWriter>();
    EXPECT_TRUE(h.engine().Quit());
    h.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("lastWord"), 1);
}

// The app's exit status rests on it: a run whose last save fails has lost its progress.
TEST(EngineRunsTest, QuitTellsWhetherTheFinalSaveWorked) {
    base::TemporaryDirectory dir;
    testkit::HarnessOptions o;
    o.dataPath = dir.Path() / "a" / "data";  // made by the engine, the player's alone
    {
        testkit::EngineHarness h(o);
        PlayerPrefs::SetInt("coins", 70);
        EXPECT_TRUE(h.engine().Quit());
        EXPECT_TRUE(h.engine().Quit()) << "asked again";
    }
    for (const auto& p : {dir.Path() / "a", o.dataPath})
        EXPECT_EQ(std::filesystem::status(p).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all)
            << p;

    std::filesystem::remove(o.dataPath / "settings.db");
    std::filesystem::create_directories(o.dataPath / "settings.db");  // a folder where the store should be
    {
        testkit::EngineHarness h(o);
        EXPECT_TRUE(h.engine().Quit()) << "nothing to save";
    }
    testkit::EngineHarness h(o);
    PlayerPrefs::SetInt("coins", 70);
    EXPECT_FALSE(h.engine().Quit());
    EXPECT_FALSE(h.engine().Quit()) << "asked again";
}

// Another program holds the store's write lock for a moment: a save during play does not wait for
// it (the frame goes on), the saves on the way out (pause, quit) do, and get the progress in.
TEST(EngineRunsTest, OnlyTheSavesOnTheWayOutWaitOutAPassingLock) {
    base::TemporaryDirectory dir;
    testkit::HarnessOptions o;
    o.dataPath = dir.Path() / "data";
    testkit::EngineHarness h(o);
    const auto file = o.dataPath / "settings.db";
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto stored = [&] {
        sqlite3* db = nullptr;
        int coins = -1;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'coins'", -1, &s, nullptr) == SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                coins = sqlite3_column_int(s, 0);
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return coins;
    };
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        const int coins = quit ? 3 : 2;
        PlayerPrefs::SetInt("coins", coins);
        EXPECT_FALSE(PlayerPrefs::Save()) << "a save during play waits only a moment";
        std::thread release([holder] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        });
        if (quit) {
            EXPECT_TRUE(h.engine().Quit());
        } else {
            h.engine().SetPaused(true);
        }
        release.join();
        sqlite3_close(holder);
        EXPECT_EQ(stored(), coins);
        h.engine().SetPaused(false);
    }
}

TEST(EngineRunsTest, TimeScaleSlowsGameTimeButNotRealTime) {
    testkit::EngineHarness h;
    Time::SetTimeScale(0.5f);
    h.Advance(1.0f);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-3);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-3);
    EXPECT_NEAR(Time::fixedTime(), 0.5f, 0.021f);
}

// The address goes to the platform whole, but the log keeps no query or fragment, where links to
// stores, mail and web pages carry tokens and addresses.
TEST(ApplicationTest, OpenURLLogsTheAddressWithoutItsQuery) {
    testkit::EngineHarness h;
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.com/page?token=secret&a=1", "https://example.com/page"},
        {"mailto:help@example.com?subject=x&body=device-id", "mailto:help@example.com"},
        {"https://example.com/cb#access_token=secret", "https://example.com/cb"},
        {"market://details?id=com.example.game", "market://details"},
        {"fb://page/123", "fb://page/123"},
    };
    for (const auto& [url, logged] : cases) {
        h.log().Clear();
        Application::OpenURL(url);
        EXPECT_EQ(Application::openedUrls().back(), url);
        EXPECT_TRUE(h.log().Contains(std::string("OpenURL ") + logged)) << url;
        for (const auto& m : h.log().Messages()) EXPECT_EQ(m.find("secret"), std::string::npos) << m;
        for (const auto& m : h.log().Messages()) EXPECT_EQ(m.find("?"), std::string::npos) << m;
    }
}

}  // namespace
