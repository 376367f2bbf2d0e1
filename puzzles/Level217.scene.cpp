// A cat by a mouse hole, a cardboard box and a piece of cheese on a high shelf: the mouse only
// comes out for cheese on the floor while the cat is out of sight under the box.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level217.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel217() {
    LevelScreen s = BeginLevel("level217_kitchen");
    auto* level = s.level->AddComponent<game::Level217>();
    level->refPoint = Group(s.root, "FloorLine", {0, 0})->transform();
    Picture(s.root, "MouseHole", {380, -650}, {200, 160}, false);
    level->mouse = Picture(s.root, "Mouse", {380, -650}, {140, 100}, false);
    level->mouse->SetActive(false);
    GameObject* cat = Target(s.root, "Cat", {-250, -350}, {320, 320});
    cat->SetTag("Player");
    level->cat = cat;
    GameObject* cheese = Picture(s.root, "Cheese", {-250, 650}, {150, 120});
    level->cheese = Draggable(cheese);
    GameObject* box = Picture(s.root, "Box", {280, 450}, {380, 380});
    Draggable(box);
    level->box = Emitter(box);
    level->catSound = Sound("level217_meow", 0.8f);
    level->mouseOutSound = Sound("level217_squeak", 0.5f);
    level->catSlideSound = Sound("level217_leap", 0.6f);
}

}  // namespace

void RegisterLevel217(SceneRegistry& registry) {
    registry.Register("Level217", BuildLevel217);
    content::RegisterSolution("Level217",
                              "drag Box Cat\ndrag Cheese 700,500\nwaitfor Mouse\nwait 1.2\ndrag Box 800,1500\n");
}

}  // namespace stories
