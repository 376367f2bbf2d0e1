/*
 * Walks a bad man to the brute at an even pace and hands him over on arrival. The brute's blow
 * then calls Die, which drops him and, if he is marked secondGuy, calls in the gunmen once the
 * fall has ended.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadManActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho9_BadManActor::Start() {
    agentbubba::MoveTo(transform(), targetRef.get(), travelDuration).SetEase(Ease::Linear).OnComplete([this] {
        if (bruteActor) bruteActor->HitThem(this);
    });
}

void SmithJoeVWho9_BadManActor::Die() {
    agentbubba::MoveTo(transform(), deathRef.get(), 0.2f).OnComplete([this] {
        smithjoevwho::SetChildShown(transform(), 0, false);
        agentbubba::SetShown(deathGuy.get(), true);
        if (!secondGuy) return;
        if (badGuy1) badGuy1->Appear();
        if (badGuy2) badGuy2->Appear();
    });
    // Started beside the 0.2 s move, not after it, so he tips over while he falls.
    agentbubba::RotateTo(transform(), deathRef.get(), 0.2f);
}

}  // namespace game
