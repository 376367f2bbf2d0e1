// The airport's baggage hall: three suitcases stand on the belt, one with the bomb inside. The
// handheld x-ray scanner lies on the desk at the top and shows what a suitcase holds; the hammer
// hangs on the wall at the bottom.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent17() {
    LevelScreen s = BeginLevel("agent17_baggage");
    auto* level = s.level->AddComponent<game::Agent17>();
    Picture(s.root, "Belt", {0, 0}, {kWidth, 300}, false);
    Picture(s.root, "Suitcase1", {-340, 40}, {260, 200}, false);
    Picture(s.root, "Suitcase2", {0, 40}, {260, 200}, false);
    Picture(s.root, "Suitcase3", {340, 40}, {260, 200}, false);
    Zone(s.root, "xraybombtrig", {340, 40}, {120, 100});
    level->bombXrayPos = Group(s.root, "BombPlace", {340, 40}, {20, 20})->transform();

    GameObject* scanner = Picture(s.root, "XRay", {-300, 650}, {300, 260});
    Draggable(scanner);
    level->xRay = Emitter(scanner);
    GameObject* view = Picture(scanner->transform(), "XRayView", {0, 0}, {260, 220}, false);
    level->bombXray = Picture(view->transform(), "BombXray", {0, 0}, {120, 100}, false)->transform();

    GameObject* crack1 = Picture(s.root, "Crack1", {340, 40}, {200, 160}, false);
    GameObject* crack2 = Picture(s.root, "Crack2", {340, 40}, {220, 180}, false);
    crack1->SetActive(false);
    crack2->SetActive(false);
    level->crack1 = crack1;
    level->crack2 = crack2;

    GameObject* hammer = Picture(s.root, "Hammer", {250, -700}, {140, 260});
    Draggable(hammer);
    level->hammer = Emitter(hammer);
    // The blow, shown over the suitcase in the hammer's place for the length of its clip.
    GameObject* hitting = Picture(s.root, "HammerHitting", {420, 180}, {260, 260}, false);
    auto* blowEnd = hitting->AddComponent<game::AnimationEventEmitter>();
    auto states = std::make_shared<AnimatorController>("Agent17Hammer");
    states->AddState("idle", {"agent17_hammer_idle", 1.0f, true});
    AnimationClip blow("agent17_hammer_blow", 0.6f);
    blow.AddEvent(0.6f, "_AnimationEnded");
    states->AddState("anim", blow);
    states->AddTransition("anim", "idle").ExitTime(1.0f);
    auto* animator = hitting->AddComponent<Animator>();
    animator->SetController(states);
    animator->BindEvent("_AnimationEnded", blowEnd, &game::AnimationEventEmitter::_AnimationEnded);
    hitting->SetActive(false);
    level->hammerHitting = blowEnd;
    level->hit1Audio = Sound("agent17_hit_first", 0.5f);
    level->hit2Audio = Sound("agent17_hit_second", 0.8f);
}

}  // namespace

void RegisterAgent17(SceneRegistry& registry) {
    registry.Register("Agent17", BuildAgent17);
    // The second blow once the first has left its crack.
    content::RegisterSolution("Agent17",
                              "drag XRay xraybombtrig\n"
                              "drag Hammer xraybombtrig\n"
                              "waitfor Crack1\n"
                              "drag Hammer xraybombtrig\n");
}

}  // namespace stories
