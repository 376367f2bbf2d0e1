// A yard in two lawns: the cat at the bottom, a fish on the porch, a guard dog that turns at a whistle.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level191.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel191() {
    LevelScreen s = BeginLevel("level191_yard");
    auto* level = s.level->AddComponent<game::Level191>();
    // The dog watches the near lawn when it looks right, the far one when it looks left.
    Zone(s.root, "zone2", {0, -650}, {1080, 300});
    Group(s.root, "Bush", {0, -250}, {300, 200});
    Zone(s.root, "zone1", {0, 150}, {1080, 300});
    Target(s.root, "fish", {0, 620}, {150, 100});
    GameObject* dog = Picture(s.root, "Dog", {330, 820}, {260, 220}, false);
    level->dog = dog->GetComponent<Image>();
    level->dogRight = Sprite::Named("DogRight", 260, 220);
    level->dogLeft = Sprite::Named("DogLeft", 260, 220);
    level->dog->SetSprite(level->dogRight);
    puzzles::scene::QuietSource(dog, "level191_bark", 1.0f);
    level->lookButton = puzzles::scene::PressButton(s.root, "Whistle", {-380, 820}, {160, 160});
    GameObject* cat = Picture(s.root, "Cat", {0, -650}, {140, 140});
    Group(cat->transform(), "CatMouth", {0, 50}, {20, 20});
    Draggable(cat);
    puzzles::scene::QuietSource(cat, "level191_meow", 1.0f);
    level->cat = Emitter(cat);
    level->blinkSound = Sound("level191_turn", 0.3f);
    level->eatSound = Sound("level191_munch", 0.6f);
}

}  // namespace

void RegisterLevel191(SceneRegistry& registry) {
    registry.Register("Level191", BuildLevel191);
    // Off the near lawn while the dog looks away, then across the far one behind its back.
    content::RegisterSolution("Level191", "tap Whistle\ndrag Cat Bush\ntap Whistle\ndrag Cat fish\n");
}

}  // namespace stories
