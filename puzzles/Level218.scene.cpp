// A beach with a rock, a metal detector and a shovel; the treasure lies under the rock.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level218.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel218() {
    LevelScreen s = BeginLevel("level218_beach");
    auto* level = s.level->AddComponent<game::Level218>();
    // The spot shares its centre with the rock, which at 300 by 260 covers all of its 240 by 240.
    // The rock therefore has to be dragged clear before its exit sets isRockMoved.
    GameObject* spot = Zone(s.root, "DigSpot", {0, -300}, {240, 240});
    level->holeCollider = Emitter(spot);
    level->hole = Picture(s.root, "Hole", {0, -300}, {260, 180}, false);
    level->hole->SetActive(false);
    GameObject* rock = Picture(s.root, "Rock", {0, -300}, {300, 260});
    // Level218 tells its visitors apart by tag alone: Enemy on the rock blocks the digging and
    // Player on the shovel does it.
    rock->SetTag("Enemy");
    Draggable(rock);
    Hitbox(rock);
    GameObject* detector = Picture(s.root, "Detector", {-300, 450}, {200, 400});
    level->metalDetector = Draggable(detector);
    // As a child of the detector the sign moves along with it, 250 above its centre.
    level->metalSign = Picture(detector->transform(), "Beep", {0, 250}, {120, 120}, false);
    level->metalSign->SetActive(false);
    GameObject* shovel = Picture(s.root, "Shovel", {300, 450}, {160, 400});
    shovel->SetTag("Player");
    Draggable(shovel);
    Hitbox(shovel);
    level->showelSound = Sound("level218_dig", 0.8f);
}

}  // namespace

void RegisterLevel218(SceneRegistry& registry) {
    registry.Register("Level218", BuildLevel218);
    // The order matters, since a shovel that enters while the rock is there is ignored.
    content::RegisterSolution("Level218", "drag Rock 850,1500\ndrag Shovel DigSpot\n");
}

}  // namespace stories
