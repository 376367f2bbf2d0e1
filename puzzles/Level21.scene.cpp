// A blackboard with a big "3" and a keypad: how many letters has the number's name, in the
// player's own language?
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/Strings.h"
#include "puzzles/Level21.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using Language = game::Strings::Language;

void BuildLevel21() {
    LevelScreen s = BeginLevel("level21_blackboard");
    auto* level = s.level->AddComponent<game::Level21>();
    Picture(s.root, "BigThree", {0, 720}, {400, 400}, false);
    puzzles::scene::WireKeypad(*level, puzzles::scene::BuildKeypad(s.root, {0, -250}));
    // The letters of "three" in each language (one sign for the CJK ones and Korean).
    const std::pair<Language, const char*> answers[] = {
        {Language::EN, "5"}, {Language::TR, "2"}, {Language::ES, "4"}, {Language::PT, "4"}, {Language::DE, "4"},
        {Language::FR, "5"}, {Language::IT, "3"}, {Language::RU, "3"}, {Language::CNS, "1"}, {Language::VN, "2"},
        {Language::CNT, "1"}, {Language::KR, "1"}, {Language::PL, "4"}, {Language::JP, "1"}, {Language::TH, "3"},
        {Language::HI, "4"}, {Language::IN, "4"}, {Language::MS, "4"}, {Language::AR, "5"}, {Language::CZ, "3"},
        {Language::HU, "5"}, {Language::RO, "3"}};
    for (const auto& [language, answer] : answers) level->correctAnswer.Set(language, answer);
    level->correctIconPrefab = puzzles::scene::EffectPrefab("Level21Correct", 3.0f);
    level->wrongIconPrefab = puzzles::scene::EffectPrefab("Level21Wrong", 1.0f);
}

}  // namespace

void RegisterLevel21(SceneRegistry& registry) {
    registry.Register("Level21", BuildLevel21);
    // The walkthrough reads English.
    content::RegisterSolution("Level21", "tap Key5\ntap OK\n");
}

}  // namespace stories
