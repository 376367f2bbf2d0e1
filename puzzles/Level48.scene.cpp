// An alarm wailing over a panel of three big buttons spread over the screen.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level48.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel48() {
    LevelScreen s = BeginLevel("level48_panel");
    auto* level = s.level->AddComponent<game::Level48>();
    // The alarm goes on the level's own object because Level48 stops the source it finds there;
    // playOnAwake makes it sound without a call to Play.
    puzzles::scene::QuietSource(s.level, "level48_alarm", 2.0f, true)->playOnAwake = true;
    Picture(s.root, "Alarm", {0, 600}, {300, 300}, false);
    using puzzles::scene::PressButton;
    // Button1 and Button2 are 700 units apart and Button3 lies 550 below them, so each needs a
    // finger of its own.
    level->btn1 = PressButton(s.root, "Button1", {-350, 0}, {220, 220});
    level->btn2 = PressButton(s.root, "Button2", {350, 0}, {220, 220});
    level->btn3 = PressButton(s.root, "Button3", {0, -550}, {220, 220});
}

}  // namespace

void RegisterLevel48(SceneRegistry& registry) {
    registry.Register("Level48", BuildLevel48);
    // The lift comes last, since a release before the third press would lower the count and keep
    // it from reaching three.
    content::RegisterSolution("Level48", "press Button1\npress Button2\npress Button3\nlift\n");
}

}  // namespace stories
