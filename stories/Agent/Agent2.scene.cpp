// The agent at his desk: a parcel lies on the desk, a wall safe hangs at the right. The parcel
// holds a bomb whose fuse burns down along its top.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds the objects first and fills in the level component last, so the references it is given
// already exist. Some names are part of the logic: Agent2::BombIn accepts only a collider named
// "safe", and the registered solution addresses its objects by name.
void BuildAgent2() {
    LevelScreen s = BeginLevel("agent2_office");
    Picture(s.root, "Agent", {-220, 300}, {420, 800}, false);
    auto faces = Looks(s.root, {"FaceNormal", "FaceScared"}, {-220, 600}, {200, 200});
    GameObject* safe = Picture(s.root, "safe", {260, 350}, {380, 420});
    // Not handed to the level: Agent2 looks this button up on the safe's own object, to listen for
    // taps and later to disable it.
    safe->AddComponent<game::ButtonExtended>();
    Hitbox(safe);

    Picture(s.root, "Desk", {0, -560}, {1000, 300}, false);
    GameObject* parcel = Picture(s.root, "Package", {-120, -450}, {260, 200});
    parcel->AddComponent<game::ButtonExtended>();
    // Same centre as the parcel, so the swap in Unwrap uncovers the bomb where the parcel lay.
    GameObject* bomb = Picture(s.root, "Bomb", {-120, -450}, {220, 180});
    Emitter(bomb);
    Draggable(bomb);
    GameObject* fire = Picture(bomb->transform(), "Fire", {-100, 100}, {40, 40}, false);
    // Flame and end point are both children of the bomb, so the burn from (-100, 100) to (0, 90)
    // runs in one local space and goes along when the bomb is dragged.
    GameObject* fuseEnd = Group(bomb->transform(), "FireTarget", {0, 90}, {10, 10});
    bomb->SetActive(false);

    GameObject* boom = Picture(s.root, "Explosion", {-120, -450}, {600, 600}, false);
    game::ExplosionFX* fx = Explosion(boom, "agent2_blast", 0.6f);
    // Hidden until FuseEnded shows it and moves it to the bomb; the position above is just a
    // starting value.
    boom->SetActive(false);

    GameObject* hand1 = Picture(s.root, "Hand1", {-60, -560}, {120, 120}, false);
    GameObject* hand2 = Picture(s.root, "Hand2", {320, 250}, {120, 120}, false);
    hand2->SetActive(false);
    GameObject* hand3 = Picture(s.root, "Hand3", {-60, -560}, {120, 120}, false);
    hand3->SetActive(false);

    auto* level = s.level->AddComponent<game::Agent2>();
    auto* tick = s.level->AddComponent<AudioSource>();
    tick->clip = Sound("agent2_tick", 1.0f);
    tick->loop = true;
    // Silent until Unwrap starts it, then repeating until FuseEnded stops it.
    tick->playOnAwake = false;
    level->exlodeInsideAudio = Sound("agent2_boom_inside", 1.0f);
    level->explodeOutsideAudio = Sound("agent2_boom", 1.5f);
    level->tickAudio = tick;
    level->unwrapAudio = Sound("agent2_unwrap", 0.6f);
    level->kasaCloseAudio = Sound("agent2_safe_close", 0.5f);
    level->kasaOpenAudio = Sound("agent2_safe_open", 0.5f);
    level->package = parcel->GetComponent<game::ButtonExtended>();
    level->bomb = bomb->GetComponent<game::TriggerEmitter>();
    level->fire = fire->transform();
    level->fireTarget = fuseEnd->transform();
    level->exp = fx;
    level->faceNormal = faces[0];
    level->faceScared = faces[1];
    level->safe = safe->GetComponent<Image>();
    // Taken from the picture itself, so on the first tap Safe finds the sprite equal to safe1 and
    // treats the safe as shut.
    level->safe1 = safe->GetComponent<Image>()->sprite();
    // Same 380 by 420 as the picture, because Safe swaps the sprite without resizing the rect.
    level->safe2 = Sprite::Named("SafeOpen", 380, 420);
    level->hand1 = hand1;
    level->hand2 = hand2;
    level->hand3 = hand3;
}

}  // namespace

void RegisterAgent2(SceneRegistry& registry) {
    // The drop at 1220 and the last tap at 1480 are 260 apart, well over half the bomb's height of
    // 180, so the tap reaches the safe and not the bomb.
    registry.Register("Agent2", BuildAgent2);
    // Unwrap, open the safe, the bomb into its lower half, shut it by its upper half (the bomb lies
    // over the middle); the fuse's end then decides.
    content::RegisterSolution("Agent2",
                              "tap Package\n"
                              "tap safe\n"
                              "drag Bomb 800,1220\n"
                              "tap 800 1480\n");
}

}  // namespace stories
