// Apples on a tree, some hidden behind leaves; how many are there? The count is typed in.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level101.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The level component has to exist before WireKeypad, which takes it by reference together with
// the keypad built just above.
void BuildLevel101() {
    LevelScreen s = BeginLevel("level101_tree");
    Picture(s.root, "AppleTree", {0, 620}, {800, 560}, false);
    auto* level = s.level->AddComponent<game::Level101>();
    puzzles::scene::Keypad pad = puzzles::scene::BuildKeypad(s.root, {0, -350});
    puzzles::scene::WireKeypad(*level, pad);
    // The answer is one character long; a longer one would also have to stay within these five.
    level->maxLength = 5;
    level->correctAnswer_en = "6";
    level->correctIconPrefab = puzzles::scene::EffectPrefab("CorrectIcon", 1.5f);
    level->wrongIconPrefab = puzzles::scene::EffectPrefab("WrongIcon", 1.0f);
}

}  // namespace

void RegisterLevel101(SceneRegistry& registry) {
    registry.Register("Level101", BuildLevel101);
    // The script presses the key that matches correctAnswer_en, so the two have to change
    // together. Clear comes first so that the entry starts empty.
    content::RegisterSolution("Level101", "tap Clear\ntap Key6\ntap OK\n");
}

}  // namespace stories
