// A sad kid holding a sign "5 < 3"; the digits are loose cards.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level254.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel254() {
    LevelScreen s = BeginLevel("level254_sign");
    auto* level = s.level->AddComponent<game::Level254>();
    level->kid = Picture(s.root, "Kid", {0, -500}, {420, 600}, false)->GetComponent<Image>();
    level->kidHappySprite = Sprite::Named("KidHappy", 420, 600);
    Picture(s.root, "Sign", {0, 250}, {900, 360}, false);
    Picture(s.root, "LessThan", {0, 250}, {140, 160}, false);
    GameObject* five = Hitbox(Picture(s.root, "Five", {-270, 250}, {180, 240}));
    level->five = Draggable(five);
    Emitter(five);
    level->three = Draggable(Hitbox(Picture(s.root, "Three", {270, 250}, {180, 240})));
    level->happySound = Sound("level254_yay", 1.0f);
}

}  // namespace

void RegisterLevel254(SceneRegistry& registry) {
    registry.Register("Level254", BuildLevel254);
    // The 3 let go above the sign: it heads for the 5's place and the two change places.
    content::RegisterSolution("Level254", "drag Three 810,1500\n");
}

}  // namespace stories
