// A kitchen: a guard dog watches the cat, a fish lies out of the cat's reach, a bone on the floor.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level237.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel237() {
    LevelScreen s = BeginLevel("level237_kitchen");
    auto* level = s.level->AddComponent<game::Level237>();
    GameObject* dizzy = Picture(s.root, "DogDizzy", {0, 550}, {420, 420}, false);
    dizzy->SetActive(false);
    level->dogDizzy = dizzy;
    level->dog = Picture(s.root, "Dog", {0, 550}, {420, 420}, false)->rectTransform();
    for (Vector2 at : {Vector2{-60, 640}, Vector2{60, 640}})
        level->eyes.push_back(Picture(s.root, "DogEye", at, {50, 50}, false)->rectTransform());
    level->fish = Target(s.root, "Fish", {330, -650}, {200, 120})->transform();
    GameObject* cat = Picture(s.root, "Cat", {-330, -650}, {220, 220});
    level->catMouth = Group(cat->transform(), "CatMouth", {70, 20}, {20, 20})->transform();
    puzzles::scene::QuietSource(cat, "level237_meow", 1.0f, true);
    level->cat = Draggable(cat);
    Emitter(cat);
    cat->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* bone = Picture(s.root, "Bone", {0, -100}, {220, 90});
    Draggable(bone);
    level->bone = bone->rectTransform();
    level->catchSound = Sound("level237_bark", 0.8f);
    level->eatSound = Sound("level237_eat", 0.8f);
    level->dizzySound = Sound("level237_dizzy", 1.0f);
}

// Waved left and right in front of the dog for more than one full measurement, then the cat
// goes for the fish once the dog is dizzy.
std::string Solution237() {
    std::string script;
    for (int i = 0; i < 18; ++i) script += "drag Bone 840,860 0.1\ndrag Bone 240,860 0.1\n";
    return script + "waitfor DogDizzy\ndrag Cat Fish\n";
}

}  // namespace

void RegisterLevel237(SceneRegistry& registry) {
    registry.Register("Level237", BuildLevel237);
    content::RegisterSolution("Level237", Solution237());
}

}  // namespace stories
