/*
 * Processing the ball loads it, squeezes the cannon and shoots it from the muzzle to its end
 * point. The fired flag links that sequence to Update, which watches for the crew member, takes
 * him along and lets his hat drop.
 */
#include "stories/BubbaNeedsFriends/NF8CannonBallActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void NF8CannonBallActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    BallFire();
}

void NF8CannonBallActor::BallFire() {
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    Transform* loading = target ? target->transform() : nullptr;
    if (loading) transform()->SetParent(loading);
    Sequence fire = Tweens::NewSequence();
    fire.Append(agentbubba::MoveTo(transform(), loading, 0.2f));
    if (cannonBody) {
        fire.Append(Tweens::Scale(cannonBody.get(), Vector3{0.8f, 0.8f, 1}, 0.2f));
        fire.Append(Tweens::Scale(cannonBody.get(), Vector3{1, 1, 1}, 0.2f));
    }
    // Raised only after loading and recoil, 0.6 s in with a cannon body, so an overlap before the
    // shot does not count.
    fire.AppendCallback([this] { fired = true; });
    // Zero duration puts the ball at the muzzle at once, ready for the flight.
    fire.Append(agentbubba::MoveTo(transform(), cannonMuzzlePoint.get(), 0.0f));
    fire.Append(agentbubba::MoveTo(transform(), ballMoveTarget.get(), 0.6f));
}

void NF8CannonBallActor::Update() {
    // crewFlies makes the hit count once, though the overlap goes on.
    if (!fired || crewFlies || !AreRectsOverlapping(cannonBallRect.get(), crewRect.get())) return;
    crewFlies = true;
    // As a child of the ball, he is carried along for the rest of its flight.
    crewRect->SetParent(transform());
    // The hat becomes interactable only when it has landed.
    agentbubba::MoveTo(crewHat.get(), crewHatRef.get(), 0.2f).OnComplete([this] {
        if (crewHat) nf::SetInteractable(crewHat->gameObject()->GetComponent<InteractibleObjectActor>(), true);
    });
}

}  // namespace game
