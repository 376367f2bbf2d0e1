// A race track in two lanes: the hare ahead, the turtle behind, a rocket hidden under its shell.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level185.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel185() {
    LevelScreen s = BeginLevel("level185_track");
    auto* level = s.level->AddComponent<game::Level185>();
    Picture(s.root, "FinishLine", {420, 0}, {30, 1000}, false);
    level->rabbitTarget = Group(s.root, "RabbitFinish", {400, 300})->transform();
    // Both lanes run from x = -400 to 400. Over those 800 units the default times give the hare
    // 400 a second and the turtle 200.
    level->kapTarget = Group(s.root, "TurtleFinish", {400, -300})->transform();
    GameObject* hare = Picture(s.root, "Hare", {-400, 300}, {220, 220}, false);
    level->rabbit = hare->transform();
    level->rabbitShock = Picture(hare->transform(), "HareShocked", {0, 0}, {220, 220}, false);
    level->rabbitShock->SetActive(false);
    GameObject* turtle = Picture(s.root, "Turtle", {-400, -300}, {260, 160}, false);
    level->kap = turtle->transform();
    // A child of the turtle, so the rocket and its flames travel with it.
    game::ButtonExtended* rocket = puzzles::scene::PressButton(turtle->transform(), "Rocket", {0, 0}, {100, 80});
    rocket->interactable = false;
    level->rocketBtn = rocket;
    for (const char* name : {"Flame1", "Flame2"}) {
        // Character 5 is the digit in the name: "Flame1" sits at y = 15, "Flame2" at -15. A longer
        // name would break this test.
        GameObject* flame = Picture(rocket->transform(), name, {-80, name[5] == '1' ? 15.0f : -15.0f}, {60, 30}, false);
        flame->SetActive(false);
        level->fires.push_back(flame);
    }
    // A sibling of the turtle rather than a child, so it can stay behind once swiped off. Until
    // then the level moves it along.
    GameObject* shell = Picture(s.root, "Shell", {-400, -300}, {220, 160});
    level->shell = Swipes(shell, 45, 135, 80);
    level->slideSound = Sound("level185_slide", 0.4f);
    level->rocketSound = Sound("level185_rocket", 1.5f);
}

}  // namespace

void RegisterLevel185(SceneRegistry& registry) {
    // The wait of 0.6 in the solution outlasts the half-second slide of the shell and still leaves
    // time before the hare's 2 seconds are up.
    registry.Register("Level185", BuildLevel185);
    // The shell pushed off, then the rocket lit before the hare is home.
    content::RegisterSolution("Level185", "swipe Shell up 200\nwait 0.6\ntap Rocket\n");
}

}  // namespace stories
