// A riddle over a keyboard of letters: which letter comes next? One letter is typed at a time.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level54.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel54() {
    LevelScreen s = BeginLevel("level54_board");
    auto* level = s.level->AddComponent<game::Level54>();
    Picture(s.root, "Riddle", {0, 820}, {900, 140}, false);
    puzzles::scene::WireLetterKeyboard(*level, puzzles::scene::BuildLetterKeyboard(s.root));
}

}  // namespace

void RegisterLevel54(SceneRegistry& registry) {
    registry.Register("Level54", BuildLevel54);
    content::RegisterSolution("Level54", "tap KeyG\ntap Submit\n");
}

}  // namespace stories
