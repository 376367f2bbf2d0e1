#pragma once
// The level fixture of the puzzle library. No story's list names a puzzle scene, so a test opens
// it by its name as the current level of a story (Joe's first), as the game would play it there:
// its pass counts as that level's and the success screen follows.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <string>
#include <utility>

#include "base/Files.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "testkit/LevelTest.h"

namespace puzzletest {

// Opened as Joe's first level, a scene that asks "custom1_" + its level's key asks for
// "custom1_Joe1", which no shipped text file holds: the tests' copy of the packaged files adds it,
// in every language.
inline constexpr std::pair<const char*, const char*> kJoe1Texts[] = {
    {"ar", "تفكير جيد!"},
    {"cns", "好主意！"},
    {"cnt", "好主意！"},
    {"cz", "Dobrý nápad!"},
    {"de", "Gut überlegt!"},
    {"en", "Good thinking!"},
    {"es", "¡Bien pensado!"},
    {"fr", "Bien vu !"},
    {"hi", "अच्छा सोचा!"},
    {"hu", "Jó ötlet!"},
    {"in", "Pemikiran bagus!"},
    {"it", "Ben pensato!"},
    {"jp", "いい考えだね！"},
    {"kr", "좋은 생각이에요!"},
    {"ms", "Pemikiran yang bagus!"},
    {"pl", "Dobry pomysł!"},
    {"pt", "Bem pensado!"},
    {"ro", "Bine gândit!"},
    {"ru", "Хорошая мысль!"},
    {"th", "คิดได้ดี!"},
    {"tr", "İyi düşündün!"},
    {"vn", "Nghĩ hay lắm!"},
};

// The packaged files with the texts above, made once per test program; every other file is the
// checkout's own.
inline const std::filesystem::path& PuzzleContent() {
    static const base::TemporaryDirectory folder;
    static const bool made = [] {
        const std::filesystem::path source = testkit::SourceContentPath();
        for (const auto& entry : std::filesystem::directory_iterator(source))
            std::filesystem::create_symlink(entry.path(), folder.Path() / entry.path().filename());
        for (const auto& [language, text] : kJoe1Texts) {
            const std::string name = std::string("strings_") + language + ".json";
            std::string json = base::Files::ReadAllText(source / name);
            json.insert(json.find('{') + 1, std::string("\n  \"custom1_Joe1\": \"") + text + "\",");
            std::filesystem::remove(folder.Path() / name);
            base::Files::WriteAllText(folder.Path() / name, json);
        }
        return true;
    }();
    (void)made;
    return folder.Path();
}

inline testkit::HarnessOptions PuzzleOptions() {
    testkit::HarnessOptions options;
    options.contentPath = PuzzleContent();
    return options;
}

class PuzzleTest : public testkit::LevelTestOf<game::Story::Joe> {
protected:
    PuzzleTest() : LevelTestOf(PuzzleOptions()) {}
    // Opens the scene as level 1 of the story; a new attempt begins.
    void OpenScene(const std::string& name) {
        game::GameManager& gm = h.Boot();
        gm.currentStory = story_;
        gm.SetCurrentLevel(1);
        scene_ = name;
        // A scene opened again over itself: wait for the new copy, not the old one.
        auto loaded = std::make_shared<bool>(false);
        auto id = engine::SceneManager::sceneLoaded().AddListener(
            [loaded, name](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.name() == name) *loaded = true;
            },
            {.unowned = true});
        game::GameManager::LoadScene(name);
        const bool opened = h.RunUntil([&] { return *loaded && h.ActiveSceneName() == name; }, 10.0f);
        engine::SceneManager::sceneLoaded().RemoveListener(id);
        ASSERT_TRUE(opened) << name << " did not open";
        h.Steps(1);
    }
    // How often the level was passed (its completion event).
    long Passes() const {
        auto events = h.AnalyticsEvents();
        return std::count(events.begin(), events.end(), std::string("c_level_complete_Joe_001"));
    }
    // The self-removing effects on screen: all of them, or those of one name ("Correct(Clone)").
    static int EffectCount(std::string_view name = {}) {
        int n = 0;
        for (auto* e : engine::FindObjectsOfType<game::AutoDestroySelf>())
            n += name.empty() || e->gameObject()->name() == name;
        return n;
    }
    // Steps until the level was passed: the most effects seen at once on the way (as
    // EffectCount counts them), or -1 when it did not pass in time.
    int MostEffectsUntilPassed(std::string_view name = {}, float limit = 8.0f) {
        int most = 0;
        if (!h.RunUntil([&] {
                most = std::max(most, EffectCount(name));
                return Passes() > 0;
            }, limit))
            return -1;
        return most;
    }
    // Steps until the level was passed, then a second more: true when it passed exactly once.
    bool PassedOnce(float limit = 10.0f) {
        if (!h.RunUntil([&] { return Passes() > 0; }, limit)) return false;
        h.Advance(1.0f);
        return Passes() == 1;
    }
};

}  // namespace puzzletest
