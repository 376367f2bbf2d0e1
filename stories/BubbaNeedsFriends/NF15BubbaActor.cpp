/*
 * Takes Bubba through the road scene, from his walk to the crossing to one of its endings. His
 * arrival starts the car and opens him to input, so neither happens during the walk. After that
 * the car decides: CarCrash fails the level, while CarIsDodgedLetsKeepWalking sends him on and
 * WinProcess completes the task. A hit by the wrench ends the scene through CrashProcess.
 */
#include "stories/BubbaNeedsFriends/NF15BubbaActor.h"

#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF15CarActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

using agentbubba::RotateTo;

void NF15BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // The height at the start is the upper limit of the slide.
    startYPos = transform()->position().y;
    if (!bubbaTarget) return;
    Tweens::Move(transform(), bubbaTarget->position(), travelDuration).SetEase(Ease::Linear).OnComplete([this] {
        if (carActor) carActor->StartDriving();
        agentbubba::TakeInput(this);
    });
}

void NF15BubbaActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
}

void NF15BubbaActor::SlideProcess(Vector2 slideVector) {
    // With no bottom point both limits equal startYPos, which leaves him no room to slide.
    nfl::SlideVertically(transform(), slideVector, slideCoefficient,
                        bubbaSlideBottomPoint ? bubbaSlideBottomPoint->position().y : startYPos, startYPos);
}

void NF15BubbaActor::DropBetty() {
    // Betty moves up to Bubba's own parent, so his fall no longer carries her and her own tweens
    // alone set her pose. Both crashes need this done before their sequences start.
    if (betty) betty->SetParent(transform()->parent(), true);
}

void NF15BubbaActor::CrashProcess() {
    // Ends the walk, which would otherwise go on moving him while he falls.
    Tweens::Kill(transform());
    DropBetty();
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(transform(), bubbaWrenchCrashRef.get(), fallDuration));
    s.Join(RotateTo(betty.get(), bettyWrenchCrashRef.get(), fallDuration));
    s.AppendCallback([this] {
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
    });
}

void NF15BubbaActor::CarCrash() {
    // Closes him to input first, so that no new slide works against the fall.
    if (relatedInteractableActor) relatedInteractableActor->interactable = false;
    DropBetty();
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(transform(), bubbaCarCrashRef.get(), fallDuration));
    s.Join(RotateTo(betty.get(), bettyCarCrashRef.get(), fallDuration));
    s.Join(nfl::MoveXTo(transform(), bubbaCarCrashRef.get(), fallDuration));
    // Height moves in two steps while x takes the whole fallDuration: with 0.5 s, both reach the
    // height of carCrashYRef in 0.25 s, and the appended drop to their final heights follows once
    // the joined moves are over.
    s.Join(nfl::MoveYTo(transform(), carCrashYRef.get(), fallDuration * 0.5f));
    s.Join(nfl::MoveXTo(betty.get(), bettyCarCrashRef.get(), fallDuration));
    s.Join(nfl::MoveYTo(betty.get(), carCrashYRef.get(), fallDuration * 0.5f));
    s.Append(nfl::MoveYTo(transform(), bubbaCarCrashRef.get(), fallDuration * 0.5f));
    s.Join(nfl::MoveYTo(betty.get(), bettyCarCrashRef.get(), fallDuration * 0.5f));
    s.AppendCallback([this] {
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
    });
}

void NF15BubbaActor::CarIsDodgedLetsKeepWalking() {
    if (relatedInteractableActor) relatedInteractableActor->interactable = false;
    // A slide still in progress would pull against the walk, so the touch is stopped before the
    // move begins.
    TouchForceStop();
    agentbubba::MoveTo(transform(), keepGoingRef.get(), 3.0f);
}

void NF15BubbaActor::WinProcess() {
    if (!relatedInteractableActor) return;
    relatedInteractableActor->interactable = false;
    relatedInteractableActor->TaskIsCompleted();
}

}  // namespace game
