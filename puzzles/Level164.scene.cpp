// Timmy frowning at a broccoli on one side of his face and longing for a hamburger on the other.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level164.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel164() {
    LevelScreen s = BeginLevel("level164_dinner");
    auto* level = s.level->AddComponent<game::Level164>();
    level->timmy = Picture(s.root, "Timmy", {0, 350}, {600, 700}, false)->GetComponent<Image>();
    level->timmyThinking = Sprite::Named("Timmy", 600, 700);
    level->timmyHappy = Sprite::Named("TimmyMouthOpen", 600, 700);
    level->timmyAngry = Sprite::Named("TimmyAngry", 600, 700);
    level->timmy->SetSprite(level->timmyThinking);
    level->mouthPos = Group(s.root, "Mouth", {0, 200}, {120, 60})->rectTransform();
    // Two fingers at once: each food follows its own.
    GameObject* ham = Picture(s.root, "Hamburger", {-325, 200}, {160, 140});
    Draggable(ham)->supportMultiTouch = true;
    level->hamburger = ham->rectTransform();
    GameObject* bro = Picture(s.root, "Broccoli", {275, 200}, {140, 160});
    Draggable(bro)->supportMultiTouch = true;
    level->brokoli = bro->rectTransform();
    level->yeySound = Sound("level164_yey", 0.8f);
    level->angrySound = Sound("level164_grr", 1.0f);
}

}  // namespace

void RegisterLevel164(SceneRegistry& registry) {
    registry.Register("Level164", BuildLevel164);
    // Both foods brought in at once: the hamburger stops short of the mouth, the broccoli goes in.
    content::RegisterSolution("Level164", "pinch 515,1160 600 70 1.0\n");
}

}  // namespace stories
