// A lift with two call buttons far apart on the wall.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level35.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel35() {
    LevelScreen s = BeginLevel("level35_lift");
    auto* level = s.level->AddComponent<game::Level35>();
    Picture(s.root, "LiftDoors", {0, 200}, {600, 900}, false);
    // Press buttons rather than tap buttons: the level has to hear the press and the release
    // separately to know what is held.
    level->btn1 = puzzles::scene::PressButton(s.root, "Button1", {-420, -200}, {180, 180});
    level->btn2 = puzzles::scene::PressButton(s.root, "Button2", {420, -200}, {180, 180});
}

}  // namespace

void RegisterLevel35(SceneRegistry& registry) {
    registry.Register("Level35", BuildLevel35);
    // Button1 stays down while Button2 is tapped, so the count goes 1, 2 and the win starts during
    // the tap; the lift then frees the held finger.
    content::RegisterSolution("Level35", "press Button1\ntap Button2\nlift\n");
}

}  // namespace stories
