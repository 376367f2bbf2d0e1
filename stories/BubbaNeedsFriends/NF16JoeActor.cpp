/*
 * Runs a timed shooting loop: Update waits for the shot time, ShootArrow launches the arrow and
 * has the vampire dodge, and ReloadArrow, on landing, sets the next time and puts the arrow back.
 * arrowInFlight keeps a second shot from starting before the reload.
 */
#include "stories/BubbaNeedsFriends/NF16JoeActor.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF16VampireActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF16JoeActor::Start() { nextShootTime = Time::time() + 1.0f; }

void NF16JoeActor::Update() {
    if (!keepShooting || arrowInFlight || Time::time() <= nextShootTime || !loopVampire) return;
    ShootArrow();
}

void NF16JoeActor::ShootArrow() {
    if (!arrow) return;
    arrowInFlight = true;
    agentbubba::MoveTo(arrow.get(), arrowTargetPos.get(), 0.5f).OnComplete([this] { ReloadArrow(); });
    loopVampire->FakeTheArrow();
}

void NF16JoeActor::ReloadArrow() {
    // With its vampire gone the last arrow stays where it flew.
    if (!loopVampire) return;
    arrowInFlight = false;
    // Counted from the landing, not the launch: with the 0.5 s flight and the default 2 s, shots
    // start about 2.5 s apart.
    nextShootTime = Time::time() + shootFrequency;
    loopVampire->GetBack();
    if (arrow && arrowShootRef) {
        arrow->SetPosition(arrowShootRef->position());
        arrow->SetRotation(arrowShootRef->rotation());
    }
}

void NF16JoeActor::Die() { agentbubba::RotateTo(fallAnchor.get(), fallRef.get(), 0.2f); }

void NF16JoeActor::WinProcess() { nf::Swap(head1, head2); }

}  // namespace game
