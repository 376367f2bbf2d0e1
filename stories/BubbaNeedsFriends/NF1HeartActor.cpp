/*
 * Breaks a dropped heart over the nearest person, makes that one angry and completes the task. The
 * hearts form a chain through nextHeart: each one grows the next and removes the person just used
 * from its targets, and the last one changes Bubba's head instead.
 */
#include "stories/BubbaNeedsFriends/NF1HeartActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void NF1HeartActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Scare(ScareTheTarget());
}

void NF1HeartActor::CreateHeart() { Tweens::Scale(transform(), Vector3{2, 2, 1}, heartScaleTime); }

GameObject* NF1HeartActor::ScareTheTarget() const {
    if (!relatedInteractableActor) return nullptr;
    return nf::NearestOf(transform(), relatedInteractableActor->multipleTargetObjects, 55555.0f, nf::RectCentre);
}

void NF1HeartActor::Scare(GameObject* person) {
    HeartScareAnim();
    // Anyone but Tom is the secretary, also when the heart found nobody.
    if (person && person == tomNormal.get())
        nf::Swap(tomNormal.get(), tomAngry.get());
    else
        nf::Swap(secretaryNormal.get(), secretaryAngry.get());
    nf::SetInteractable(this, false);
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    // If the first heart lands on Tom, the next one grows without Tom as a target, so it goes to
    // the secretary; having no nextHeart, that one ends the chain here.
    if (!nextHeart) {
        nf::Swap(bubbaHead1.get(), bubbaHead2.get());
        return;
    }
    nextHeart->CreateHeart();
    nf::ForgetTarget(nextHeart->GetComponent<InteractibleObjectActor>(), person);
}

void NF1HeartActor::HeartScareAnim() {
    if (heartImage) heartImage->SetEnabled(false);
    for (auto [piece, ref] : {std::pair{heartPiece1.get(), heartPiece1Ref.get()},
                              std::pair{heartPiece2.get(), heartPiece2Ref.get()}}) {
        if (!piece || !ref) continue;
        // Reparenting comes first because the tweens aim at local zero, which matches the pose of
        // ref only when ref is the parent.
        piece->SetParent(ref);
        agentbubba::SetShown(piece, true);
        Tweens::LocalMove(piece, Vector3::zero(), 0.2f);
        Tweens::LocalRotate(piece, Vector3::zero(), 0.2f);
    }
}

}  // namespace game
