// The lion guards the clearing. The gorilla bounces off the big mushroom straight into it; the
// snake in the tree, poked with a stick, frightens it down the slope; and the boar, fed four
// apples, lets off a cloud that knocks it flat.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom26.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom26() {
    LevelScreen s = BeginLevel("tom26_clearing");
    auto* level = s.level->AddComponent<game::Tom26>();
    GameObject* tom = Picture(s.root, "Tom", {-380, 650}, {200, 280}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 90}, {140, 120}, false);
    GameObject* snake = Picture(s.root, "Snake", {80, 760}, {220, 160}, false);
    snake->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    Zone(s.root, "snakeTrig", {80, 760}, {220, 160});
    GameObject* pos2 = Group(s.root, "LionPos2", {380, 560});
    GameObject* pos3 = Group(s.root, "LionPos3", {300, -200});
    GameObject* lion2 = Picture(s.root, "LionStartled", {380, 560}, {260, 220}, false);
    lion2->SetActive(false);
    GameObject* lion3 = Picture(s.root, "LionKnockedOut", {300, -220}, {300, 160}, false);
    lion3->SetActive(false);
    GameObject* lion = Target(s.root, "lion", {260, 240}, {260, 220});
    GameObject* lionFace = Picture(lion->transform(), "LionFace", {-80, 40}, {110, 100}, false);
    Picture(s.root, "Mushroom", {-340, -720}, {240, 160}, false);
    Zone(s.root, "mushroomTrig", {-340, -620}, {200, 100});
    // On the line from the corner of the screen through the lion, so the bounce heads at it.
    GameObject* top = Group(s.root, "MushroomTop", {-340, -660});
    Target(s.root, "boar", {-150, -420}, {300, 220});
    GameObject* fart = Picture(s.root, "Fart", {-150, -300}, {360, 300}, false);
    fart->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    for (int i = 0; i < 4; ++i) {
        GameObject* apple = Picture(s.root, "Apple" + std::to_string(i + 1), {-420.0f + 200.0f * static_cast<float>(i), -820},
                                    {110, 110});
        Draggable(apple);
        level->apples.emplace_back(Emitter(apple));
    }
    GameObject* stick = Picture(s.root, "Stick", {440, 260}, {60, 300});
    Draggable(stick)->autoResetDur = 0.5f;
    GameObject* gorilla = Picture(s.root, "Gorilla", {400, -700}, {240, 240});
    Draggable(gorilla)->autoResetDur = 0.5f;

    level->biteAppleAudio = Sound("tom26_bite_apple", 0.4f);
    level->fartAudio = Sound("tom26_fart", 1.0f);
    level->jumpAudio = Sound("tom26_jump", 0.4f);
    level->jumpAudio2 = Sound("tom26_boing", 0.4f);
    level->stickAudio = Sound("tom26_stick", 0.3f);
    level->lionFallAudio = Sound("tom26_lion_fall", 0.8f);
    level->lionFallAudio2 = Sound("tom26_lion_fall2", 0.8f);
    level->lionFallAudio3 = Sound("tom26_lion_fall3", 1.0f);
    level->lionScareAudio = Sound("tom26_lion_scared", 0.8f);
    level->gorilla = Emitter(gorilla);
    level->stick = Emitter(stick);
    level->lion = lion->rectTransform();
    level->lionPos2 = pos2->rectTransform();
    level->lionPos3 = pos3->rectTransform();
    level->snake = snake->transform();
    level->lion2 = lion2->rectTransform();
    level->lion3 = lion3;
    level->lionFace = lionFace->GetComponent<Image>();
    level->lionScaredSprite = Sprite::Named("tom26_lion_scared", 110, 100);
    level->mushroom = top->transform();
    level->fart = fart->GetComponent<Image>();
    level->tom = tom->rectTransform();
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom26_tom_happy", 140, 120);
}

}  // namespace

void RegisterTom26(SceneRegistry& registry) {
    registry.Register("Tom26", BuildTom26);
    // The gorilla onto the mushroom; then the stick at the snake and the apples to the boar until
    // the lion is far enough down for the last cloud.
    content::RegisterSolution("Tom26",
                              "drag Gorilla mushroomTrig\n"
                              "while Tom26\n"
                              "drag Stick snakeTrig\nwait 0.5\n"
                              "drag Apple1 boar\ndrag Apple2 boar\ndrag Apple3 boar\ndrag Apple4 boar\nwait 1.5\n"
                              "end\n");
}

}  // namespace stories
