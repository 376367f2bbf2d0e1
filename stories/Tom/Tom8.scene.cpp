// A dog sleeps on the lid of the toy box that holds the bone; two more dogs guard Tom's yard.
// Shaken off, the sleeping dog tumbles down, the lid slides off, and the bone dropped in the
// middle of the yard sets the guards on each other.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "stories/Tom/Tom8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom8() {
    LevelScreen s = BeginLevel("tom8_yard");
    GameObject* tom = Picture(s.root, "Tom", {0, 700}, {240, 300}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 90}, {160, 140}, false);
    // Dropping the bone counts while it touches this zone. Centred on x 0 and y 80, it spans 260
    // by 200, so x runs from -130 to 130 and y from -20 to 180.
    Zone(s.root, "boneTrig", {0, 80}, {260, 200});
    GameObject* dog2 = Picture(s.root, "Dog2", {380, 250}, {240, 220}, false);
    Picture(s.root, "Box", {0, -600}, {420, 260}, false);
    GameObject* bone = Picture(s.root, "Bone", {0, -600}, {200, 80});
    Draggable(bone);
    // The idle and the running dog share one place and size, so swapping them at the drop shows no
    // jump. Dog2 has no such pair and runs as it is.
    GameObject* dog1Idle = Picture(s.root, "Dog1Idle", {-380, 250}, {240, 220}, false);
    GameObject* dog1 = Picture(s.root, "Dog1", {-380, 250}, {240, 220}, false);
    dog1->SetActive(false);
    GameObject* lid = Picture(s.root, "Lid", {0, -470}, {460, 90});
    // The lid starts locked; Tom8 holds this component as kapak and enables it when the fall has
    // ended.
    Draggable(lid)->SetEnabled(false);
    GameObject* sleeping = Picture(s.root, "DogSleeping", {0, -380}, {300, 200});
    GameObject* falling = Picture(s.root, "DogSleepingFall", {-300, -700}, {300, 200}, false);
    auto* fallEnd = falling->AddComponent<game::AnimationEventEmitter>();
    auto* fall = falling->AddComponent<Animation>();
    fall->clip = AnimationClip("tom8_dog_fall", 1.0f);
    // The event sits at the very end of the one-second clip and reaches Tom8 through fallEnd.
    // Without it the lid would stay locked after the shake.
    fall->clip.AddEvent(1.0f, "_AnimationEnded");
    fall->BindEvent("_AnimationEnded", fallEnd, &game::AnimationEventEmitter::_AnimationEnded);
    falling->SetActive(false);
    GameObject* fight = Picture(s.root, "DogFight", {0, 80}, {420, 320}, false);
    fight->SetActive(false);

    auto* level = s.level->AddComponent<game::Tom8>();
    level->fallAudio = Sound("tom8_dog_fall", 0.8f);
    level->fightAudio = Sound("tom8_dog_fight", 2.0f);
    level->barkAudio = Sound("tom8_bark", 0.6f);
    level->shakeDetector = s.level->AddComponent<game::ShakeDetector>();
    level->dogSleeping = sleeping;
    level->dogSleepingFall = fallEnd;
    level->dogFight = fight;
    level->kapak = lid->GetComponent<game::DraggableItem>();
    // Tom8 looks for the DraggableItem on the emitter's own object, so the emitter has to go on
    // the same bone that was made draggable above.
    level->bone = Emitter(bone);
    level->dog1Idle = dog1Idle;
    level->dog1 = dog1->transform();
    level->dog2 = dog2->transform();
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom8_tom_happy", 160, 140);
}

}  // namespace

void RegisterTom8(SceneRegistry& registry) {
    registry.Register("Tom8", BuildTom8);
    // The order matters: the lid can't be dragged until the fall is over, and the wait of 1.2
    // seconds outlasts the one-second clip. The bone goes last, since its drop in the zone leads
    // to the win.
    content::RegisterSolution("Tom8",
                              "shake\nwaitfor DogSleepingFall\nwait 1.2\n"
                              "drag Lid 900,300\ndrag Bone boneTrig\n");
}

}  // namespace stories
