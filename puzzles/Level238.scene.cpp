// A busy two-lane road: a man waits on the near pavement, a zebra-crossing strip lies beside him.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level238.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel238() {
    LevelScreen s = BeginLevel("level238_road");
    auto* level = s.level->AddComponent<game::Level238>();
    // Placed on the level object because Level238 looks for the traffic sound on its own object
    // when it stops it.
    puzzles::scene::QuietSource(s.level, "level238_traffic", 2.0f, true)->playOnAwake = true;
    level->pathPos = Group(s.root, "CrossingPlace", {0, 100}, {300, 500})->transform();
    // Created before the cars and the man, so as an earlier sibling it is drawn beneath them.
    GameObject* path = Picture(s.root, "Crossing", {-300, -650}, {300, 500});
    level->path = Draggable(path);
    level->car1 = Picture(s.root, "Car1", {450, 250}, {300, 150}, false)->transform();
    level->car2 = Picture(s.root, "Car2", {-450, -50}, {300, 150}, false)->transform();
    // Each stop shares its car's y, so the car stays in its lane. A 300 wide car centred at 330
    // covers 180 to 480, clear of the crossing, which covers -150 to 150 once placed.
    level->car1Pos = Group(s.root, "Car1Stop", {330, 250}, {20, 20})->transform();
    level->car2Pos = Group(s.root, "Car2Stop", {-330, -50}, {20, 20})->transform();
    level->man = Picture(s.root, "Man", {0, -320}, {140, 260}, false)->transform();
    // Same x as the man, so he walks straight up over the placed crossing.
    level->manNextPos = Group(s.root, "FarPavement", {0, 520}, {20, 20})->transform();
    level->ses = Sound("level238_steps", 2.5f);
}

}  // namespace

void RegisterLevel238(SceneRegistry& registry) {
    registry.Register("Level238", BuildLevel238);
    content::RegisterSolution("Level238", "drag Crossing CrossingPlace\n");
}

}  // namespace stories
