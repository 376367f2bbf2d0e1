/*
 * Shows the pair of guards, moves them to outsideRef in 2.2 s and then turns the camera green, all
 * in one sequence started by the second guard.
 */
#include "stories/AgentBubba/AgentBubba10_GuardsActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba10_CctvActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba10_GuardsActor::ReferencesSet() const {
    return agentbubba::AllSet(outsideRef, guardsVisual, bubbaActor, cctvActor);
}

void AgentBubba10_GuardsActor::Activate() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { agentbubba::SetShown(guardsVisual.get(), true); });
    // The pair's transform is read while the sequence is being built, before the callback above
    // runs.
    s.Append(agentbubba::MoveTo(guardsVisual ? guardsVisual->transform() : nullptr, outsideRef.get(), 2.2f));
    s.AppendCallback([this] {
        if (cctvActor) cctvActor->Green();
    });
}

}  // namespace game
