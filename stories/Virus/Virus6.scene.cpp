// A hallway at home: the man waits inside, the front door is shut, a disinfectant spray stands
// on the cupboard. The bell button opens the door on a delivered parcel; sprayed, it is safe to
// hand over.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Virus/Virus6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus6() {
    LevelScreen s = BeginLevel("virus6_hallway");
    Picture(s.root, "Cupboard", {330, -300}, {300, 500}, false);
    // Virus6 compares trigger names with "guy" and "spray" exactly, so renaming either picture
    // breaks its step.
    Target(s.root, "guy", {-300, -100}, {300, 800});
    // The order matters below: looks[0] becomes the shut door and looks[1] the open one.
    auto looks = Looks(s.root, {"DoorClosed", "DoorOpen"}, {250, 450}, {380, 640});
    GameObject* bell = Picture(s.root, "DoorButton", {0, 500}, {90, 90});
    auto* btn = bell->AddComponent<game::ButtonExtended>();
    GameObject* spray = Hitbox(Picture(s.root, "spray", {330, -20}, {110, 200}));
    Draggable(spray);

    GameObject* parcel = Picture(s.root, "Parcel", {250, 250}, {220, 180});
    Draggable(parcel);
    auto* box = Emitter(parcel);
    // Has to sit on the parcel itself, because Sprayed looks up both the emitter and the animator
    // there.
    auto* ends = parcel->AddComponent<game::AnimationEventEmitter>();
    auto states = std::make_shared<AnimatorController>("Virus6Parcel");
    AnimationClip cleaning("virus6_parcel_sprayed", 1.5f);
    // Fires at 1.5 s, the full length of the clip, so the parcel counts as clean only when the
    // cleaning has played out.
    cleaning.AddEvent(1.5f, "_AnimationEnded");
    states->AddState("spray", cleaning);
    states->AddState("clean", {"virus6_parcel_clean", 1.0f, true});
    states->AddTransition("spray", "clean").ExitTime(1.0f);
    auto* animator = parcel->AddComponent<Animator>();
    animator->SetController(states);
    // The name must match the clip's event. Otherwise the end of the cleaning never reaches the
    // emitter, and the parcel stays undraggable and unclean.
    animator->BindEvent("_AnimationEnded", ends, &game::AnimationEventEmitter::_AnimationEnded);
    // Off until Sprayed enables it, so that showing the parcel does not start the cleaning.
    animator->SetEnabled(false);
    // Hidden until the button is pressed, which is what the solution's first wait looks for.
    parcel->SetActive(false);

    auto* level = s.level->AddComponent<game::Virus6>();
    level->doorAudio = Sound("virus6_door", 0.8f);
    level->btn = btn;
    level->door = looks[0];
    level->doorOpen = looks[1];
    level->box = box;
    level->spray = spray->rectTransform();
}

}  // namespace

void RegisterVirus6(SceneRegistry& registry) {
    registry.Register("Virus6", BuildVirus6);
    // The second wait works because the spray is hidden during the cleaning and shown again as the
    // last step of its end handler. By then isClean is set and the parcel can be dragged.
    content::RegisterSolution("Virus6",
                              "tap DoorButton\n"
                              "waitfor Parcel\n"
                              "drag spray Parcel\n"
                              "waitfor spray\n"
                              "drag Parcel guy\n");
}

}  // namespace stories
