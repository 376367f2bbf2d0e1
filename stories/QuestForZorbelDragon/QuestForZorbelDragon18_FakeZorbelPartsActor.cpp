/*
 * Lets the player join the parts in any order and at the place they choose. The first part dropped
 * looks for its nearest neighbour, which becomes the fixed meeting place, and the choice is
 * written into the parts of zorbelPartsList. From then on targetIsDefined is true, and a dropped
 * part simply moves to that shared target. Each placed part is reported to the fake zorbel's
 * actor, which does the counting.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelPartsActor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelActor.h"

namespace game {

bool QuestForZorbelDragon18_FakeZorbelPartsActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    // With three parts, each must start with two possible targets. The size test comes first, so
    // the subtraction can't wrap below zero. Since the first drop empties the target lists, this
    // holds only before play.
    return agentbubba::AllSet(fakeZorbelActor) && zorbelPartsList.size() >= 3 && object &&
           object->multipleTargetObjects.size() == zorbelPartsList.size() - 1;
}

void QuestForZorbelDragon18_FakeZorbelPartsActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    auto* object = GetComponent<InteractibleObjectActor>();
    if (targetIsDefined) {
        if (object && object->targetObject) Tweens::Move(transform(), object->targetObject->transform()->position(), 0.2f);
    } else {
        FindTheClosestZorbelPart();
        if (targetZorbelPart) {
            // The target is never dropped itself, so it reports its own placing here, ahead of the
            // part that was dropped on it.
            if (auto* target = targetZorbelPart->GetComponent<QuestForZorbelDragon18_FakeZorbelPartsActor>())
                target->BecomeTarget();
            InformOtherZorbelPartsAboutTheTarget();
            Tweens::Move(transform(), targetZorbelPart->position(), 0.2f);
        }
        targetIsDefined = true;
    }
    if (fakeZorbelActor) fakeZorbelActor->GetInformedPlacedZorbelParts(transform());
}

void QuestForZorbelDragon18_FakeZorbelPartsActor::FindTheClosestZorbelPart() {
    const auto* object = GetComponent<InteractibleObjectActor>();
    targetZorbelPart = object ? agentbubba::NearestTarget(transform(), *object) : nullptr;
}

void QuestForZorbelDragon18_FakeZorbelPartsActor::BecomeTarget() {
    if (fakeZorbelActor) fakeZorbelActor->GetInformedPlacedZorbelParts(transform());
    // The other parts are heading for this one, so it must stay where it is.
    if (auto* object = GetComponent<InteractibleObjectActor>()) object->interactable = false;
}

void QuestForZorbelDragon18_FakeZorbelPartsActor::InformOtherZorbelPartsAboutTheTarget() {
    GameObject* target = targetZorbelPart ? targetZorbelPart->gameObject() : nullptr;
    for (const auto& part : zorbelPartsList) {
        auto* object = part ? part->GetComponent<InteractibleObjectActor>() : nullptr;
        if (!object) continue;
        // The choice of several targets gives way to a single one. AssignTheRectTransforms is
        // called after targetObject has been changed, and the flag sends this part's next drop
        // down the short branch of ObjectProcess.
        object->multipleTargetObjects.clear();
        object->targetObject = target;
        object->AssignTheRectTransforms();
        part->targetIsDefined = true;
    }
}

}  // namespace game
