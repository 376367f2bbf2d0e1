// A cliff over the sea, the wreck's treasure glinting deep below. The captain stands at the edge;
// a diving helmet, a pirate hat, a pair of flippers and a pair of boots lie on the rocks at the
// bottom. One goes on her head, one on her feet; a tap on her and she jumps.
#include <memory>
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// What a piece looks like worn: hidden until it is put on; its object is the piece's target.
Image* CaptainMary18Worn(Transform* mary, const std::string& name, Vector2 at, Vector2 size) {
    auto* image = Hitbox(Picture(mary, name, at, size, false))->GetComponent<Image>();
    image->SetEnabled(false);
    return image;
}

void BuildCaptainMary18() {
    LevelScreen s = BeginLevel("captainmary18_cliff");
    Transform* root = s.level->transform();
    Picture(root, "Sea", {0, -400}, {1080, 700}, false);
    GameObject* mary = Picture(root, "Mary", {-200, 350}, {220, 520});
    Group(mary->transform(), "HeadSpot", {0, 200}, {10, 10});
    Group(mary->transform(), "FeetSpot", {0, -230}, {10, 10});
    Image* helmetOn = CaptainMary18Worn(mary->transform(), "HelmetOn", {0, 200}, {180, 160});
    Image* hatOn = CaptainMary18Worn(mary->transform(), "TricornOn", {0, 210}, {200, 100});
    Image* flippersOn = CaptainMary18Worn(mary->transform(), "FlippersOn", {0, -230}, {240, 80});
    Image* bootsOn = CaptainMary18Worn(mary->transform(), "BootsOn", {0, -220}, {200, 100});

    std::vector<Ref<game::DraggableItem>> items;
    auto piece = [&](const char* name, Vector2 at, Vector2 size) {
        GameObject* go = Picture(root, name, at, size);
        auto* drag = Draggable(go);
        drag->autoResetPosOnRelease = true;
        items.emplace_back(drag);
        return Emitter(go);
    };
    game::TriggerEmitter* helmet = piece("DivingHelmet", {-360, -780}, {170, 150});
    game::TriggerEmitter* flippers = piece("Flippers", {-120, -800}, {200, 80});
    game::TriggerEmitter* boots = piece("Boots", {120, -790}, {180, 110});
    game::TriggerEmitter* hat = piece("Tricorn", {360, -780}, {190, 100});

    auto* level = s.level->AddComponent<game::CaptainMary18>();
    level->disappearAudio = Sound("captainmary18_splash", 1.0f);
    level->falAudio = Sound("captainmary18_thud", 1.0f);
    level->mary = mary->AddComponent<game::ButtonExtended>();
    level->corr1 = helmet;
    level->corr2 = flippers;
    level->wrong3 = boots;
    level->wrong4 = hat;
    level->corr1Snapped = helmetOn;
    level->corr2Snapped = flippersOn;
    level->wrong3Snapped = bootsOn;
    level->wrong4Snapped = hatOn;
    level->items = items;
    auto* drum = s.level->AddComponent<AudioSource>();
    drum->clip = Sound("captainmary18_drumroll", 3.0f);
    drum->loop = true;
    drum->playOnAwake = false;

    // The jump: she leaps off the edge; with the helmet and the flippers she swims down to the
    // treasure, without the helmet she bobs up gasping, in boots she sinks like a stone.
    auto states = std::make_shared<AnimatorController>("CaptainMary18Jump");
    states->AddState("idle", {"captainmary18_idle", 1.0f, true});
    AnimationClip win("captainmary18_win", 2.0f);
    win.AddEvent(0.2f, "Leap").AddEvent(1.0f, "PlayDisappearAudio").AddEvent(2.0f, "WinGame");
    AnimationClip lose1("captainmary18_lose1", 1.8f);
    lose1.AddEvent(0.2f, "Leap").AddEvent(1.0f, "PlayDisappearAudio").AddEvent(1.8f, "ResetGame");
    AnimationClip lose2("captainmary18_lose2", 1.8f);
    lose2.AddEvent(0.2f, "Leap").AddEvent(1.0f, "PlayFallAudio").AddEvent(1.8f, "ResetGame");
    states->AddState("win", win);
    states->AddState("lose1", lose1);
    states->AddState("lose2", lose2);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->SetEnabled(false);
    Ref<RectTransform> jumper = mary->rectTransform();
    anim->BindEvent("Leap", [jumper] {
        if (jumper) Tweens::AnchorJump(jumper.get(), {100, -500}, 200, 1, 0.8f);
    });
    anim->BindEvent("PlayDisappearAudio", level, &game::CaptainMary18::PlayDisappearAudio);
    anim->BindEvent("PlayFallAudio", level, &game::CaptainMary18::PlayFallAudio);
    anim->BindEvent("WinGame", level, &game::CaptainMary18::WinGame);
    anim->BindEvent("ResetGame", level, &game::CaptainMary18::ResetGame);
    level->anim = anim;
}

}  // namespace

void RegisterCaptainMary18(SceneRegistry& registry) {
    registry.Register("CaptainMary18", BuildCaptainMary18);
    // The helmet on her head, the flippers on her feet, then the jump.
    content::RegisterSolution("CaptainMary18",
                              "drag DivingHelmet HeadSpot\n"
                              "drag Flippers FeetSpot\n"
                              "tap Mary\n");
}

}  // namespace stories
