// The man snores on the left of the sofa, lying on his trouser pocket with the door key in it;
// Tom waits by the locked door. The remote gets him up to switch the TV off; a glass of water
// tipped over his spot sends him to the sofa's other end on his return, and the key slips out.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Tom/Tom7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Sets out the room, then puts Tom7, the snore source and the Animator on the same level object.
// They have to share it, since Tom7::Start looks the Animator up with GetComponent.
void BuildTom7() {
    LevelScreen s = BeginLevel("tom7_lounge");
    GameObject* tv = Picture(s.root, "TVScreen", {300, 500}, {340, 240}, false);
    tv->SetActive(false);
    Picture(s.root, "Sofa", {0, -200}, {820, 280}, false);
    // OnWaterStay compares this name, and OnKey compares doorTrigger in the same way, so renaming
    // a zone here without changing the handler stops that step from working.
    Zone(s.root, "sofaTrigger", {-200, -160}, {360, 160});
    GameObject* doorClosed = Picture(s.root, "DoorClosed", {-380, 400}, {260, 560}, false);
    GameObject* doorOpen = Picture(s.root, "DoorOpen", {-380, 400}, {260, 560}, false);
    doorOpen->SetActive(false);
    Zone(s.root, "doorTrigger", {-380, 380}, {120, 120});
    GameObject* tom = Picture(s.root, "Tom", {-380, -700}, {240, 300}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 90}, {160, 140}, false);
    GameObject* key = Picture(s.root, "Key", {-200, -140}, {120, 60});
    Draggable(key);
    // The key lies at the man's own position and stays inactive until the DropKey event.
    key->SetActive(false);
    GameObject* man = Picture(s.root, "Man", {-200, -140}, {420, 180}, false);
    GameObject* remote = Picture(s.root, "Remote", {380, -500}, {110, 190});
    GameObject* glass = Picture(s.root, "Water", {200, -560}, {110, 160});
    Draggable(glass);
    GameObject* pouring = Picture(s.root, "WaterFalling", {-200, -60}, {200, 240}, false);
    auto* pourEnd = pouring->AddComponent<game::AnimationEventEmitter>();
    auto* pour = pouring->AddComponent<Animation>();
    pour->clip = AnimationClip("tom7_pour", 1.0f);
    // The event sits at the very end of the one-second clip and goes through the emitter to
    // Tom7::OnPoured, which puts the glass back.
    pour->clip.AddEvent(1.0f, "_AnimationEnded");
    pour->BindEvent("_AnimationEnded", pourEnd, &game::AnimationEventEmitter::_AnimationEnded);
    pouring->SetActive(false);

    auto* level = s.level->AddComponent<game::Tom7>();
    auto* snore = s.level->AddComponent<AudioSource>();
    snore->clip = Sound("tom7_snore", 2.0f);
    snore->loop = true;
    // The man's walks: to the TV and back to his spot, and over to the other end of the sofa.
    auto walks = std::make_shared<AnimatorController>("Tom7Man");
    walks->AddState("sleep", {"tom7_man_sleep", 2.0f, true});
    AnimationClip toTV("tom7_man_walk_to_tv", 4.0f);
    // The man's tweens take one second each: he reaches the TV at 1.0, it goes off at 1.8, he
    // turns back at 2.0 and is on the sofa by 3.0. AnimEnded at 4.0 closes the time in which water
    // can be poured, about four seconds from the tap on the remote.
    toTV.AddEvent(0.0f, "ManToTV").AddEvent(1.8f, "CloseTV").AddEvent(2.0f, "ManToSofa");
    toTV.AddEvent(3.4f, "PlayPantAudio").AddEvent(4.0f, "AnimEnded");
    walks->AddState("walkToTV", toTV);
    AnimationClip across("tom7_man_walk_across", 2.0f);
    // DropKey comes at 1.0, just as the one-second tween brings the man to the other end, so the
    // key appears once he has left the spot.
    across.AddEvent(0.0f, "ManToOtherSide").AddEvent(1.0f, "DropKey").AddEvent(1.2f, "PlayPantAudio");
    across.AddEvent(2.0f, "AnimEnded");
    walks->AddState("walkToOtherSide", across);
    // Each walk ends lying down again, so the next one starts afresh.
    walks->AddTransition("walkToTV", "sleep").ExitTime(1.0f);
    walks->AddTransition("walkToOtherSide", "sleep").ExitTime(1.0f);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(walks);
    // The handlers run long after this function has returned, so they hold a Ref and test it
    // before use.
    Ref<RectTransform> manRT = man->rectTransform();
    animator->BindEvent("ManToTV", [manRT] {
        if (manRT) Tweens::AnchorPos(manRT.get(), {300, 260}, 1.0f);
    });
    animator->BindEvent("ManToSofa", [manRT] {
        if (manRT) Tweens::AnchorPos(manRT.get(), {-200, -140}, 1.0f);
    });
    animator->BindEvent("ManToOtherSide", [manRT] {
        // Mirrors the current x, so the first crossing goes from -200 to 200 and a further one
        // from 200 back to -200.
        if (manRT) Tweens::AnchorPos(manRT.get(), {-manRT->anchoredPosition().x, -140}, 1.0f);
    });
    Ref<GameObject> keyRef = key;
    // The flag lives inside the mutable lambda and lasts from call to call. The event fires on
    // each crossing, and without the flag a key already used at the door would be shown again.
    animator->BindEvent("DropKey", [keyRef, dropped = false]() mutable {
        if (!keyRef || dropped) return;
        dropped = true;
        keyRef->SetActive(true);
    });
    // The names bound here must match those given to AddEvent, since the text is the only link
    // between clip and method.
    animator->BindEvent("AnimEnded", level, &game::Tom7::AnimEnded);
    animator->BindEvent("CloseTV", level, &game::Tom7::CloseTV);
    animator->BindEvent("PlayPantAudio", level, &game::Tom7::PlayPantAudio);

    level->tvOnAudio = Sound("tom7_tv_on", 0.4f);
    level->tvOffAudio = Sound("tom7_tv_off", 0.4f);
    level->slideAudio = Sound("tom7_slide", 0.6f);
    level->pourAudio = Sound("tom7_pour", 1.0f);
    level->pantsAudio = Sound("tom7_pants", 0.5f);
    level->openDoorAudio = Sound("tom7_door_open", 0.8f);
    level->snoreAS = snore;
    level->remote = remote->AddComponent<game::ButtonExtended>();
    level->key = Emitter(key);
    level->water = Emitter(glass);
    level->waterFalling = pourEnd;
    level->doorClosed = doorClosed;
    level->doorOpen = doorOpen;
    level->tv = tv;
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom7_tom_happy", 160, 140);
}

}  // namespace

void RegisterTom7(SceneRegistry& registry) {
    registry.Register("Tom7", BuildTom7);
    // The water is dragged half a second after the tap, well within the four seconds the man is
    // up. The key then needs a waitfor: the first walk ends at 4.0, AnimEnded waits 0.5 and
    // DropKey comes 1.0 into the second walk, about 5.5 seconds after the tap.
    content::RegisterSolution("Tom7", "tap Remote\nwait 0.5\ndrag Water sofaTrigger\nwaitfor Key\ndrag Key doorTrigger\n");
}

}  // namespace stories
