/*
 * Handles an arrow dropped on the crossbow. While the crossbow is not yet in Bubba's hands it goes
 * back to the pose saved in Start; otherwise it snaps onto the gun, and Fly asks Bubba for the
 * target, which also scores the shot.
 */
#include "stories/BubbaNeedsFriends/NF17ArrowActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF17BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF17CrossbowActor.h"

namespace game {

void NF17ArrowActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
    startRotation = transform()->rotation();
}

void NF17ArrowActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    if (!bubbaActor || !bubbaActor->CrossBowIsReady()) {
        transform()->SetPosition(startPos);
        transform()->SetRotation(startRotation);
        agentbubba::TakeInput(this);
        return;
    }
    agentbubba::MoveTo(transform(), gunArrowPos.get(), 0.2f);
    agentbubba::RotateTo(transform(), gunArrowPos.get(), 0.2f).OnComplete([this] { Fly(); });
}

void NF17ArrowActor::Fly() {
    // One call per shot, since the call itself counts the miss or records the hit.
    Transform* to = bubbaActor->FindTheArrowTargetPos();
    const bool atVampire = to && to == bubbaActor->hitVampirePos.get();
    if (!to) return;
    agentbubba::MoveTo(transform(), to, atVampire ? arrowHitFlyDuration : arrowFlyDuration).OnComplete([this] {
        // A shot fired after the loss can fly to the vampire with successfulHit still false, and
        // then it kills nothing.
        if (!bubbaActor || !bubbaActor->successfulHit) return;
        if (vampireActor) vampireActor->GetHit();
        gameObject()->SetActive(false);
    });
}

}  // namespace game
