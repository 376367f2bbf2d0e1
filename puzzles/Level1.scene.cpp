// A riddle on a blackboard over a keypad: the number is typed and confirmed.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level1.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Only the two marks are set by hand; the field and keys reach the level through WireKeypad, which
// has to happen before Start, where the listeners are added.
void BuildLevel1() {
    LevelScreen s = BeginLevel("level1_blackboard");
    Label(s.root, "Riddle", {0, 750}, {900, 200}, "");
    auto* level = s.level->AddComponent<game::Level1>();
    puzzles::scene::Keypad pad = puzzles::scene::BuildKeypad(s.root, {0, -250});
    puzzles::scene::WireKeypad(*level, pad);
    level->correctIconPrefab = puzzles::scene::MarkPrefab("CorrectIcon");
    level->wrongIconPrefab = puzzles::scene::MarkPrefab("WrongIcon");
}

}  // namespace

void RegisterLevel1(SceneRegistry& registry) {
    registry.Register("Level1", BuildLevel1);
    // Clear comes first so the solution also works on a field with digits left in it: Key4 and
    // Key0 then make exactly "40".
    content::RegisterSolution("Level1", "tap Clear\ntap Key4\ntap Key0\ntap OK\n");
}

}  // namespace stories
