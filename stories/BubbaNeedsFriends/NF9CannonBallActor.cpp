/*
 * Takes a ball through its stages. Dropped, it moves to the mouth and asks Bubba to spit; the end
 * of his sequence calls ActivateTheSpitContainer, which sets readyToClean and sends the ball to
 * its place. The cloth checks that flag before rubbing and calls ActivateShining when done.
 */
#include "stories/BubbaNeedsFriends/NF9CannonBallActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF9BubbaActor.h"

namespace game {

void NF9CannonBallActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPosition = transform()->position();
}

void NF9CannonBallActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    GameObject* mouth = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    agentbubba::MoveTo(transform(), mouth ? mouth->transform() : nullptr, 0.2f).OnComplete([this] {
        if (bubbaActor) bubbaActor->SpitTheBall(this);
    });
}

void NF9CannonBallActor::ActivateTheSpitContainer() {
    // Set before the early return below, so a ball with no place to go back to can still be
    // cleaned.
    readyToClean = true;
    agentbubba::SetShown(spitContainer.get(), true);
    GameObject* place = relatedInteractableActor ? relatedInteractableActor->getBackPosObject.get() : nullptr;
    if (!place) return;
    // The parent changes first, so local zero means the middle of the new place.
    transform()->SetParent(place->transform());
    Tweens::LocalMove(transform(), Vector3::zero(), 0.3f);
}

void NF9CannonBallActor::ActivateShining() {
    agentbubba::SetShown(spitContainer.get(), false);
    agentbubba::SetShown(dirt.get(), false);
    Sequence shine = Tweens::NewSequence();
    nf::AppendShowThenHide(shine, nf::ChildrenOf(shineContainer.get()), 0.1f);
    shine.SetLoops(-1);
}

}  // namespace game
