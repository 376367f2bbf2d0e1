/*
 * CallTheShip starts the voyage, and its completion leads to the check that rescues Bubba and
 * completes the task. ShipSinks, called by the rock on a hit, breaks the voyage off and plays the
 * sinking instead.
 */
#include "stories/BubbaNeedsFriends/NF7ShipActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF7BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF7RockActor.h"

namespace game {

void NF7ShipActor::CallTheShip() {
    shipMoveSequence = Tweens::NewSequence();
    shipMoveSequence.Append(agentbubba::MoveTo(transform(), moveTarget.get(), moveDuration));
    shipMoveSequence.OnComplete([this] { CheckIfASuccessfulReach(); });
}

void NF7ShipActor::CheckIfASuccessfulReach() {
    // The rock is locked on arrival, before the outcome is known.
    nf::SetInteractable(rockActor.get(), false);
    if (!rockActor || rockActor->hitTheShip) return;
    reachedSuccessfuly = true;
    if (bubbaActor) bubbaActor->GetRescued();
    if (rockActor->relatedInteractableActor) rockActor->relatedInteractableActor->TaskIsCompleted();
}

void NF7ShipActor::ShipSinks() {
    // The voyage and the idle rocking, found by the object as id, must both stop first, or they
    // would pull against the sinking tweens.
    shipMoveSequence.Kill();
    Tweens::Kill(gameObject());
    if (!sinkRef) return;
    agentbubba::RotateTo(transform(), sinkRef.get(), sinkDuration * 0.5f);
    // The ship goes straight down: x is kept and only the depth comes from sinkRef. The tilt is
    // done at half time, 0.5 s of 1 s.
    Tweens::Move(transform(), {transform()->position().x, sinkRef->position().y, 0.0f}, sinkDuration);
}

}  // namespace game
