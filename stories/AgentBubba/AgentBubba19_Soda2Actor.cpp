/*
 * Plays the drinking once the full can is used: it moves to the mouth, pours for a second and is
 * thrown aside while Bubba begins his own sequence.
 */
#include "stories/AgentBubba/AgentBubba19_Soda2Actor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba19_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba19_Soda2Actor::ReferencesSet() const { return agentbubba::AllSet(drinkRef, lastRef, sodaLiquid, bubbaActor); }

void AgentBubba19_Soda2Actor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), drinkRef.get(), 0.2f)).Join(RotateTo(transform(), drinkRef.get(), 0.2f));
    s.AppendCallback([this] { agentbubba::SetShown(sodaLiquid.get(), true); }).AppendInterval(1.0f);
    // Reached at 1.2 s: 0.2 s of travel and 1 s of pouring. DrinkProcess starts its own tweens and
    // returns, so the can leaves at the same time as Bubba moves.
    s.AppendCallback([this] {
        if (bubbaActor) bubbaActor->DrinkProcess();
    });
    s.Append(MoveTo(transform(), lastRef.get(), 0.2f)).Join(RotateTo(transform(), lastRef.get(), 0.2f));
    s.AppendCallback([this] { agentbubba::SetShown(sodaLiquid.get(), false); });
}

}  // namespace game
