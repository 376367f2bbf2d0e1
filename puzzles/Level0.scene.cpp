// A savanna; five animals in a row of buttons, the question asks for the king of the animals.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level0.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::TapButton;

// Level0 tells the buttons apart by field alone, so the button put in aslan is the one that wins,
// whatever its label. Start skips empty references, so they have to be filled before it runs.
void BuildLevel0() {
    LevelScreen s = BeginLevel("level0_savanna");
    auto* level = s.level->AddComponent<game::Level0>();
    level->fil = TapButton(s.root, "Elephant", {-300, 300}, {300, 300});
    level->aslan = TapButton(s.root, "Lion", {300, 300}, {300, 300});
    level->fare = TapButton(s.root, "Mouse", {-300, -100}, {300, 300});
    level->slot = TapButton(s.root, "Sloth", {300, -100}, {300, 300});
    level->zebra = TapButton(s.root, "Zebra", {0, -500}, {300, 300});
    level->correctIconPrefab = puzzles::scene::MarkPrefab("CorrectIcon");
    level->wrongIconPrefab = puzzles::scene::MarkPrefab("WrongIcon");
}

}  // namespace

void RegisterLevel0(SceneRegistry& registry) {
    registry.Register("Level0", BuildLevel0);
    // The script taps by object name, so "Lion" has to match the name given to TapButton above.
    content::RegisterSolution("Level0", "tap Lion\n");
}

}  // namespace stories
