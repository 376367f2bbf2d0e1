/*
 * Counts dumbbells and lifts, and decides from them whether the training is won. Dumbbells arrive
 * through GetTheDumbbel; taps on Cindy or on her arm triggers reach WorkWithDumbbell, which plays
 * one lift at a time. The end of each lift frees her for the next and checks the total, while the
 * third and sixth lifts also drive Bubba.
 */
#include "stories/BubbaNeedsFriends/NF2CindyActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF2BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF2CindyDumbbellSideActor.h"

namespace game {

void NF2CindyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    WorkWithDumbbell(true);
}

// The count is raised last, so 0 means the first dumbbell is arriving and 1 the second. The first
// fills the front arm, the second the back arm and hands the taps over to the arm triggers.
void NF2CindyActor::GetTheDumbbel() {
    if (collectedDumbbels == 0) {
        nf::Swap(frontNormalArm.get(), frontDumbArm.get());
        nf::Swap(cindyHead1.get(), cindyHead2.get());
    } else if (collectedDumbbels == 1) {
        nf::Swap(backNormalArm.get(), backDumbArm.get());
        // From now on only her arms ask for lifts; she is the only listener of her own object.
        if (relatedInteractableActor) relatedInteractableActor->interactibleProcess.RemoveAllListeners();
        for (NF2CindyDumbbellSideActor* side : {dumbbellTriggerFront.get(), dumbbellTriggerBack.get()}) {
            if (!side) continue;
            agentbubba::SetShown(side->gameObject(), true);
            nf::SetInteractable(side->GetComponent<InteractibleObjectActor>(), true);
        }
        // Her own tap means a front lift, which the front trigger now covers.
        nf::SetInteractable(this, false);
    }
    ++collectedDumbbels;
}

// Taps during a lift, before the first dumbbell or after a failure are dropped without being
// counted.
void NF2CindyActor::WorkWithDumbbell(bool frontArm) {
    if (working || collectedDumbbels == 0 || failed) return;
    working = true;
    ++workAmount;
    // With one dumbbell the front arm lifts whatever was asked, so a second lift before the other
    // dumbbell arrives repeats the side and loses.
    if (collectedDumbbels == 1 || frontArm) {
        SideDoublingCheck("front");
        DumbbellMove(frontDumbArm.get(), frontRef1.get(), frontRef2.get());
    } else {
        SideDoublingCheck("back");
        DumbbellMove(backDumbArm.get(), backRef2.get(), backRef1.get());
    }
    if (workAmount == 3 && bubbaActor) bubbaActor->BubbaSleep();
}

// previousSide starts empty, so either arm may open. Front, back, front passes; front, front
// fails. The failing lift still plays to its end.
void NF2CindyActor::SideDoublingCheck(const std::string& side) {
    if (side == previousSide) {
        failed = true;
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(2.0f);
    } else {
        previousSide = side;
    }
}

// At the default 0.3 s a lift takes 0.3 up, 0.3 held and 0.6 down, 1.2 s in all, and working stays
// true throughout.
void NF2CindyActor::DumbbellMove(GameObject* arm, Transform* from, Transform* to) {
    Transform* t = arm ? arm->transform() : nullptr;
    if (t && from) t->SetRotation(from->rotation());
    dumbbellMoveSequence = Tweens::NewSequence();
    dumbbellMoveSequence.AppendCallback([this] { nf::Swap(cindyHead2.get(), cindyHead3.get()); });
    dumbbellMoveSequence.Append(agentbubba::RotateTo(t, to, dumbbellMoveDuration));
    dumbbellMoveSequence.AppendInterval(0.3f);
    dumbbellMoveSequence.Append(agentbubba::RotateTo(t, from, 2.0f * dumbbellMoveDuration));
    dumbbellMoveSequence.AppendCallback([this] { working = false; });
    dumbbellMoveSequence.AppendCallback([this] {
        nf::Swap(cindyHead3.get(), failed ? cindyHead1.get() : cindyHead2.get());
    });
    // Must come before the completion check, which switches the triggers off again after the sixth
    // lift; the other way round they would end up on.
    dumbbellMoveSequence.AppendCallback([this] { SetTriggersInteractable(true); });
    dumbbellMoveSequence.AppendCallback([this] { CheckIfTaskIsCompleted(); });
}

// A lost training is no win: a sixth lift on the same arm as the fifth lays Bubba down, but
// reports nothing.
void NF2CindyActor::CheckIfTaskIsCompleted() {
    if (workAmount < 6) return;
    if (bubbaActor) bubbaActor->BubbaFall();
    SetTriggersInteractable(false);
    if (!failed && relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

void NF2CindyActor::SetTriggersInteractable(bool interactable) {
    for (NF2CindyDumbbellSideActor* side : {dumbbellTriggerFront.get(), dumbbellTriggerBack.get()})
        if (side) nf::SetInteractable(side->GetComponent<InteractibleObjectActor>(), interactable);
}

}  // namespace game
