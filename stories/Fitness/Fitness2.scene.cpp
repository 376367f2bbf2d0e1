// A park path: the chubby boy stands in the middle of the screen with the burger on a bench just
// above him. Picked up, the burger can be carried anywhere on the screen.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness2() {
    LevelScreen s = BeginLevel("fitness2_park");
    Picture(s.root, "Bench", {0, -80}, {420, 120}, false);
    GameObject* boy = Picture(s.root, "Boy", {0, -500}, {220, 300}, false);
    boy->GetComponent<Image>()->SetSprite(Sprite::Named("fitness2_boy_standing", 220, 300));
    Emitter(boy);
    GameObject* face = Picture(boy->transform(), "BoyFace", {0, 90}, {110, 80}, false);
    GameObject* ter1 = Picture(boy->transform(), "Sweat1", {-70, 130}, {30, 40}, false);
    ter1->SetActive(false);
    GameObject* ter2 = Picture(boy->transform(), "Sweat2", {70, 120}, {30, 40}, false);
    ter2->SetActive(false);
    GameObject* exp = Picture(boy->transform(), "Puff", {}, {360, 360}, false);
    exp->SetActive(false);
    GameObject* burger = Hitbox(Picture(s.root, "Burger", {0, -150}, {140, 100}));
    GameObject* hand = Picture(s.root, "Hand1", {80, -230}, {120, 120}, false);
    hand->SetActive(false);

    auto* chase = s.level->AddComponent<AudioSource>();
    chase->clip = Sound("fitness2_run", 1.0f);
    chase->loop = true;
    chase->playOnAwake = false;
    auto* level = s.level->AddComponent<game::Fitness2>();
    level->changeAudio = Sound("fitness2_change", 1.0f);
    level->breatheAudio = Sound("fitness2_breathe", 0.6f);
    level->exp = exp;
    level->face = face->rectTransform();
    level->ter1 = ter1;
    level->ter2 = ter2;
    level->burger = Draggable(burger);
    level->boy = boy->GetComponent<Image>();
    level->boySprites = {Sprite::Named("fitness2_boy_running", 220, 300), Sprite::Named("fitness2_boy_slim", 220, 300)};
    level->hand1 = hand;
}

}  // namespace

void RegisterFitness2(SceneRegistry& registry) {
    registry.Register("Fitness2", BuildFitness2);
    // Up to the far corner: he runs for longer than it takes him to get there.
    content::RegisterSolution("Fitness2", "drag Burger 140,1700\n");
}

}  // namespace stories
