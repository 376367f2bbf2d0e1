// Inside the aliens' spaceship: two aliens float by the porthole at the top, Betty stands sadly
// in the middle, a small space helmet and a wrench lie on the floor and a button on the wall
// panel pumps the helmet up. The porthole's glass breaks under the wrench.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty19() {
    LevelScreen s = BeginLevel("betty19_spaceship");
    auto* level = s.level->AddComponent<game::Betty19>();
    // OnWrench compares the collider's name with "wrenchTrig", and OnHelmet looks for "bettySad"
    // in the same way: a renamed object would no longer react.
    GameObject* glass = Target(s.root, "wrenchTrig", {0, 560}, {440, 320});
    glass->GetComponent<Image>()->SetEnabled(false);  // the hole, once the glass has gone
    // An empty group with the glass's centre, which serves as the point where everything sucked
    // out ends up. It shares its parent with the aliens and Betty, so their anchored positions can
    // be compared directly.
    GameObject* porthole = Group(s.root, "Porthole", {0, 560}, {440, 320});
    GameObject* crack = Picture(s.root, "Crack", {0, 560}, {440, 320}, false);
    // It has to start hidden, because OnWrench takes a visible crack as the sign that the next
    // blow is the second.
    crack->SetActive(false);
    GameObject* alien1 = Picture(s.root, "Alien1", {-300, 150}, {200, 260}, false);
    GameObject* alien2 = Picture(s.root, "Alien2", {300, 100}, {200, 260}, false);
    GameObject* betty = Target(s.root, "bettySad", {0, -300}, {200, 340});
    // Both pictures of Betty have their lower edge at y -470 (-300 - 170 and -280 - 190), so her
    // feet stay put when one replaces the other.
    GameObject* helmeted = Picture(s.root, "BettyWithHelmet", {0, -280}, {220, 380}, false);
    helmeted->SetActive(false);

    GameObject* button = Picture(s.root, "HelmetButton", {400, -560}, {150, 150});
    GameObject* helmet = Picture(s.root, "Helmet", {-360, -720}, {220, 220});
    // The same 0.4 that OnPress adds to 0.2 per press, so the first press grows the helmet evenly
    // from 0.4 to 0.6. A change to one needs the other.
    helmet->transform()->SetLocalScale(Vector3(0.4f, 0.4f, 1.0f));
    // Betty19::OnPress enables the dragging at the third press; until then the helmet cannot be
    // brought to her.
    Draggable(helmet)->SetEnabled(false);
    GameObject* wrench = Picture(s.root, "Wrench", {-60, -820}, {240, 80});
    Draggable(wrench);

    // The swing at the glass, switched on by the level for each blow.
    GameObject* swinging = Picture(s.root, "WrenchSwing", {120, 420}, {240, 240}, false);
    auto* swingEnd = swinging->AddComponent<game::AnimationEventEmitter>();
    auto states = std::make_shared<AnimatorController>("Betty19Wrench");
    states->AddState("idle", {"betty19_wrench_idle", 1.0f, true});
    AnimationClip blow("betty19_wrench_blow", 0.8f);
    // Placed at the very end of the 0.8 second clip, so the crack or the break comes when the
    // swing is complete. Without this event neither blow would have any effect.
    blow.AddEvent(0.8f, "_AnimationEnded");
    states->AddState("anim", blow);
    states->AddTransition("anim", "idle").ExitTime(1.0f);
    auto* animator = swinging->AddComponent<Animator>();
    animator->SetController(states);
    // The name must match the event in the clip; the call reaches the same emitter that the level
    // gets as wrenchAnim and listens to.
    animator->BindEvent("_AnimationEnded", swingEnd, &game::AnimationEventEmitter::_AnimationEnded);
    swinging->SetActive(false);

    level->goOutAudio = Sound("betty19_go_out", 1.5f);
    level->hit2Audio = Sound("betty19_glass_breaks", 0.8f);
    level->hit1Audio = Sound("betty19_glass_cracks", 0.5f);
    level->clickAudio = Sound("betty19_click", 0.2f);
    level->crack = crack;
    level->wrenchAnim = swingEnd;
    level->btn = button->AddComponent<game::ButtonExtended>();
    level->helm = Emitter(helmet);
    level->wrench = Emitter(wrench);
    level->betty1 = betty->rectTransform();
    level->betty2 = helmeted;
    level->hole = porthole->rectTransform();
    level->alien1 = alien1->rectTransform();
    level->alien2 = alien2->rectTransform();
}

}  // namespace

void RegisterBetty19(SceneRegistry& registry) {
    registry.Register("Betty19", BuildBetty19);
    // The helmet goes on before the second blow, or Betty would be sucked out too. The wrench is
    // hidden during the first swing, so the second drag waits until it is back.
    content::RegisterSolution("Betty19",
                              "tap HelmetButton\n"
                              "tap HelmetButton\n"
                              "tap HelmetButton\n"
                              "drag Helmet bettySad\n"
                              "waitfor BettyWithHelmet\n"
                              "drag Wrench wrenchTrig\n"
                              "waitfor Crack\n"
                              "waitfor Wrench\n"
                              "drag Wrench wrenchTrig\n");
}

}  // namespace stories
