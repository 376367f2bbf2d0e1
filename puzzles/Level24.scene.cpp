// A shop's price board with one price smudged above a keypad.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level24.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel24() {
    LevelScreen s = BeginLevel("level24_priceboard");
    Picture(s.root, "PriceBoard", {0, 620}, {800, 520}, false);
    auto* level = s.level->AddComponent<game::Level24>();
    // The struct carries the new controls from the builder to the wiring step below.
    puzzles::scene::Keypad pad = puzzles::scene::BuildKeypad(s.root, {0, -350});
    // Connects the keypad to the level while the scene is being built, so that Level24::Start
    // finds buttons to listen to; it skips any that are null.
    puzzles::scene::WireKeypad(*level, pad);
    level->correctIconPrefab = puzzles::scene::EffectPrefab("CorrectIcon", 1.5f);
    level->wrongIconPrefab = puzzles::scene::EffectPrefab("WrongIcon", 1.0f);
}

}  // namespace

void RegisterLevel24(SceneRegistry& registry) {
    registry.Register("Level24", BuildLevel24);
    // Clearing first makes the entry exactly 67, whatever the field held before.
    content::RegisterSolution("Level24", "tap Clear\ntap Key6\ntap Key7\ntap OK\n");
}

}  // namespace stories
