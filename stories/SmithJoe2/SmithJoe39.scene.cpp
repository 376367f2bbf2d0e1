// A yard. On the left a barrel hangs by two ropes over the enemy's head; on the right the enemy's
// tank rumbles, smoke puffing from its exhaust. The wire cutter and a plug lie at the bottom.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe39.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Start subscribes to the clipper, the plug and the left emitter without null checks, so those
// fields must be filled here before the level starts.
void BuildSmithJoe39() {
    LevelScreen s = BeginLevel("smithjoe39_yard");
    Transform* root = s.level->transform();
    // The level recognises the ropes, and plugTrig below, by comparing these exact names; renaming
    // one here alone would make its contact go unnoticed.
    Target(root, "ropeL1", {-420, 560}, {30, 260});
    Target(root, "ropeR1", {-180, 560}, {30, 260});
    GameObject* cutL = Picture(root, "RopeLeftCut", {-420, 640}, {30, 100}, false);
    GameObject* cutR = Picture(root, "RopeRightCut", {-180, 640}, {30, 100}, false);
    // Both cut pieces must start hidden, since the level takes a visible one as proof that its
    // rope is cut. Left visible, they would let the barrel fall at the first snip.
    cutL->SetActive(false);
    cutR->SetActive(false);
    GameObject* barrel = Picture(root, "Barrel", {-300, 360}, {200, 240}, false);
    Picture(root, "EnemyLeft", {-300, -300}, {180, 320}, false);
    GameObject* tank = Picture(root, "Tank", {280, -250}, {480, 300}, false);
    // Loops until killed; the level stops it through the id "tank", so the two strings must match.
    Tweens::ShakeAnchorPos(tank->rectTransform(), 1.0f, 4.0f, 10, 90.0f, false, false).SetLoops(-1).SetId("tank");
    // Centred on the same point as PlugInExhaust, so the snapped plug appears where the dragged
    // one was let in.
    Zone(root, "plugTrig", {480, -330}, {60, 60});
    GameObject* smoke = Picture(root, "Smoke", {540, -300}, {120, 120}, false);
    GameObject* plugged = Picture(root, "PlugInExhaust", {480, -330}, {50, 50}, false);
    plugged->SetActive(false);
    GameObject* clipper = Picture(root, "Clipper", {-300, -780}, {160, 80});
    Emitter(clipper);
    Draggable(clipper);
    GameObject* plug = Picture(root, "Plug", {150, -780}, {80, 80});
    Emitter(plug);
    Draggable(plug);

    // An animation on its own object, switched off until the level starts it; its events go to
    // the emitter, its end as well.
    auto animated = [](GameObject* go, const std::string& controller, AnimationClip clip) {
        auto* emitter = go->AddComponent<game::AnimationEventEmitter>();
        // The clip's last moment reports the end, which the level waits for to mark a half done.
        // For the barrel this comes at 2.0 seconds, after its own events at 1.2 and 1.8.
        clip.AddEvent(clip.length, "_AnimationEnded");
        auto states = std::make_shared<AnimatorController>(controller);
        states->AddState("play", clip);
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(states);
        animator->BindEvent("_AnimationEnded", emitter, &game::AnimationEventEmitter::_AnimationEnded);
        animator->BindEvent("_AnimationEvent", emitter, &game::AnimationEventEmitter::_AnimationEvent);
        // StartAnimation switches it on again; left enabled, the barrel would fall before any rope
        // was cut.
        animator->SetEnabled(false);
        return emitter;
    };
    auto* level = s.level->AddComponent<game::SmithJoe39>();
    level->clipper = clipper->GetComponent<game::TriggerEmitter>();
    level->ropeL2 = cutL;
    level->ropeR2 = cutR;
    AnimationClip fall("smithjoe39_barrel_falls", 2.0f);
    // These strings are what OnLeftEvent compares: the hit sounds at 1.2 seconds, and the rolling
    // stops at 1.8, shortly before the 2-second clip ends.
    fall.AddEvent(1.2f, "_AnimationEvent", std::string("varilHit")).AddEvent(1.8f, "_AnimationEvent", std::string("varilStop"));
    level->left = animated(barrel, "SmithJoe39Barrel", fall);
    level->right = animated(tank, "SmithJoe39Tank", AnimationClip("smithjoe39_tank_blows_up", 1.5f));
    auto* rolling = s.level->AddComponent<AudioSource>();
    rolling->clip = Sound("smithjoe39_barrel_rolls", 3.0f);
    // A looping sound has no end of its own, so the level stops it, both on varilStop and at the
    // animation's end.
    rolling->loop = true;
    rolling->playOnAwake = false;
    level->varilAudio = rolling;
    level->plug = plug->GetComponent<game::TriggerEmitter>();
    level->plugSnapped = plugged;
    level->smoke = smoke;
    level->ropeAudio = Sound("smithjoe39_snip", 0.3f);
    level->varilHitAudio = Sound("smithjoe39_barrel_hits", 0.6f);
    level->tankExpAudio = Sound("smithjoe39_tank_blast", 1.2f);
    level->dieAudio = Sound("smithjoe39_die", 0.8f);
}

}  // namespace

void RegisterSmithJoe39(SceneRegistry& registry) {
    registry.Register("SmithJoe219", BuildSmithJoe39);
    // One clipper cuts both ropes in turn. The plug could as well go first, because the level
    // accepts its halves in either order.
    content::RegisterSolution("SmithJoe219", "drag Clipper ropeL1\ndrag Clipper ropeR1\ndrag Plug plugTrig\n");
}

}  // namespace stories
