/*
 * Swings the hammer at the window in one sequence: raise, pause, strike, break the glass, lay the
 * hammer aside.
 */
#include "stories/AgentBubba/AgentBubba18_HammerActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba18_WindowActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba18_HammerActor::ReferencesSet() const { return agentbubba::AllSet(hitRef1, hitRef2, lastRef, windowActor); }

void AgentBubba18_HammerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    HitPRocess();
}

void AgentBubba18_HammerActor::HitPRocess() {
    Sequence s = Tweens::NewSequence();
    // Join runs the turn alongside the move, so raising takes 0.2 s, not 0.4.
    s.Append(MoveTo(transform(), hitRef1.get(), 0.2f)).Join(RotateTo(transform(), hitRef1.get(), 0.2f));
    s.AppendInterval(0.1f);
    // Only the angle of hitRef2 is used: the strike is a turn on the spot.
    s.Append(RotateTo(transform(), hitRef2.get(), 0.1f));
    // Placed after the strike, so the glass breaks 0.4 s in (0.2 + 0.1 + 0.1).
    s.AppendCallback([this] {
        if (windowActor) windowActor->GetBroken();
    });
    s.AppendInterval(0.1f);
    s.Append(MoveTo(transform(), lastRef.get(), 0.2f)).Join(RotateTo(transform(), lastRef.get(), 0.2f));
}

}  // namespace game
