/*
 * Tips the drink over while moving it to its resting place, then grows the puddle to full size and
 * completes the task.
 */
#include "stories/BubbaNeedsFriends/NF14CokeAnchor.h"

#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void NF14CokeAnchor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), cokeRef.get(), 0.4f));
    s.Join(agentbubba::RotateTo(transform(), cokeRef.get(), 0.4f));
    // Without a puddle an equal wait stands in, so the task completes after 0.4 + 0.3 = 0.7 s
    // either way.
    if (cokeOnTheFloor) s.Append(Tweens::Scale(cokeOnTheFloor.get(), Vector3{1, 1, 1}, 0.3f));
    else s.AppendInterval(0.3f);
    s.AppendCallback([this] {
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
}

}  // namespace game
