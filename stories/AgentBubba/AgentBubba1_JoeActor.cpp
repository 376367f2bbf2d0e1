#include "stories/AgentBubba/AgentBubba1_JoeActor.h"

#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::RotateTo;

bool AgentBubba1_JoeActor::ReferencesSet() const { return agentbubba::AllSet(arm, armRef1, armRefStart); }

void AgentBubba1_JoeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Disturbed();
}

void AgentBubba1_JoeActor::Disturbed() {
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(arm.get(), armRef1.get(), 0.15f)).AppendInterval(0.2f);
    for (int i = 0; i < 5; ++i) s.Append(RotateTo(arm.get(), (i % 2 == 0 ? armRefStart : armRef1).get(), 0.15f));
    s.OnComplete([this] {
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
    });
}

}  // namespace game
