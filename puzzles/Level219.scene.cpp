// A car rolling down a street toward a brick wall, and a traffic cone on the pavement.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level219.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel219() {
    LevelScreen s = BeginLevel("level219_street");
    auto* level = s.level->AddComponent<game::Level219>();
    Picture(s.root, "Wall", {250, 550}, {500, 300}, false);
    // The wall reaches down to 550 - 150 = 400. The car stops with its centre at 350 and is 360
    // tall, so its front ends up in the bricks.
    level->carTarget = Group(s.root, "CarTarget", {250, 350})->transform();
    // Halfway along the car's path from (-250, -550) to (250, 350). It has no picture and gives
    // the solution a named place to drop the cone.
    Group(s.root, "MidRoad", {0, -100});
    GameObject* car = Picture(s.root, "Car", {-250, -550}, {260, 360}, false);
    level->car = Emitter(car);
    GameObject* boom = Picture(s.root, "Explosion", {250, 450}, {400, 400}, false);
    auto states = std::make_shared<AnimatorController>("Level219Explosion");
    states->AddState("idle", {"level219_none", 1.0f, true});
    // Level219::Drive plays this state by name, so the two strings must stay the same.
    states->AddState("explosion", {"level219_explosion", 0.8f});
    auto* anim = boom->AddComponent<Animator>();
    anim->SetController(states);
    level->expAnim = anim;
    GameObject* cone = Picture(s.root, "Cone", {400, -650}, {140, 180});
    // The car's listener reacts to this tag alone; without it the car would pass the cone and
    // crash.
    cone->SetTag("Player");
    Draggable(cone);
    Hitbox(cone);
    level->carSound = Sound("level219_engine", 1.0f);
    level->crashSound = Sound("level219_crash", 1.0f);
}

}  // namespace

void RegisterLevel219(SceneRegistry& registry) {
    registry.Register("Level219", BuildLevel219);
    // One drag is enough, because the car runs into the waiting cone by itself.
    content::RegisterSolution("Level219", "drag Cone MidRoad\n");
}

}  // namespace stories
