/*
 * Checks that the static PlayerPrefs calls act on whichever SettingsStore is current, and throw
 * std::logic_error when there is none. The current store is a process-wide pointer that does not
 * own its store, so the tests set it by hand and the fixture clears it afterwards. Each test keeps
 * its database in a temporary folder of its own.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string, and
        // afterwards it holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "player_prefs_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        SettingsStore::SetCurrent(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(PlayerPrefsTest, EveryCallNeedsACurrentStore) {
    const std::vector<std::function<void()>> calls = {
        [] { PlayerPrefs::GetInt("coins", 50); },     [] { PlayerPrefs::GetFloat("f"); },
        [] { PlayerPrefs::GetString("s"); },          [] { PlayerPrefs::SetInt("coins", 1); },
        [] { PlayerPrefs::SetFloat("f", 1.0f); },     [] { PlayerPrefs::SetString("s", "v"); },
        [] { PlayerPrefs::HasKey("coins"); },         [] { PlayerPrefs::DeleteKey("coins"); },
        [] { PlayerPrefs::DeleteAll(); },             [] { PlayerPrefs::Save(); },
    };
    // Clears the pointer first, so the result does not depend on what ran earlier in the process.
    SettingsStore::SetCurrent(nullptr);
    for (const auto& call : calls) EXPECT_THROW(call(), std::logic_error);

    // A store that goes away stops being current rather than dangling.
    {
        SettingsStore store(dir_ / "settings.db");
        SettingsStore::SetCurrent(&store);
        EXPECT_NO_THROW(PlayerPrefs::HasKey("coins"));
    }
    EXPECT_EQ(SettingsStore::Current(), nullptr);
    EXPECT_THROW(PlayerPrefs::HasKey("coins"), std::logic_error);
}

TEST_F(PlayerPrefsTest, ForwardsToTheCurrentStore) {
    auto store = std::make_unique<SettingsStore>(dir_ / "settings.db");
    SettingsStore::SetCurrent(store.get());

    EXPECT_EQ(PlayerPrefs::GetInt("coins", 50), 50);
    PlayerPrefs::SetInt("coins", 70);
    PlayerPrefs::SetFloat("musicvol", -20.5f);
    PlayerPrefs::SetString("lastPlayedStory", "Joe");
    PlayerPrefs::SetInt("doomed", 1);
    PlayerPrefs::DeleteKey("doomed");
    // Read from the store itself, which shows the value went there and not to some state of
    // PlayerPrefs.
    EXPECT_EQ(store->GetInt("coins"), 70);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 50), 70);
    EXPECT_EQ(PlayerPrefs::GetFloat("musicvol"), -20.5f);
    EXPECT_EQ(PlayerPrefs::GetString("lastPlayedStory"), "Joe");
    // The key exists but holds the int 70, so a read as text gives the default.
    EXPECT_EQ(PlayerPrefs::GetString("coins", "not a text"), "not a text");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    EXPECT_FALSE(PlayerPrefs::HasKey("doomed"));
    EXPECT_TRUE(PlayerPrefs::Save());

    // The new store is built before the assignment destroys the old one, so SetCurrent must run
    // again afterwards: the pointer still meant the old store. The 70 can then only come from the
    // file.
    store = std::make_unique<SettingsStore>(dir_ / "settings.db");
    SettingsStore::SetCurrent(store.get());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 70);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("coins"));
}

}  // namespace
}  // namespace engine
