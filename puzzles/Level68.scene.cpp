// A riddle over a keyboard of letters: the answer is typed letter by letter.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level68.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel68() {
    LevelScreen s = BeginLevel("level68_board");
    auto* level = s.level->AddComponent<game::Level68>();
    Picture(s.root, "Riddle", {0, 820}, {900, 140}, false);
    puzzles::scene::WireLetterKeyboard(*level, puzzles::scene::BuildLetterKeyboard(s.root));
}

}  // namespace

void RegisterLevel68(SceneRegistry& registry) {
    registry.Register("Level68", BuildLevel68);
    content::RegisterSolution("Level68", "tap KeyG\ntap Submit\n");
}

}  // namespace stories
