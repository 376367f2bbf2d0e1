/*
 * Plays the glue's pour as one tween sequence: move to the target, tip over, show the puddle and
 * Cindy's dirt, hold, then return to glueAnchor. The report goes out as soon as that sequence is
 * built, so nothing that follows it may count on the pour having finished.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/GlueActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void GlueActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GluePourAnimation();
    acts::Report(this);
}

void GlueActor::GluePourAnimation() {
    acts::Play(glueAudio.get());
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), target ? target->transform() : nullptr, 0.15f));
    s.Append(Tweens::Rotate(transform(), {0, 0, -240}, 0.15f));
    s.AppendCallback([this] {
        for (GameObject* go : {gluePuddle.get(), cindyGlueDirt1.get(), cindyGlueDirt2.get()}) agentbubba::SetShown(go, true);
    });
    s.AppendInterval(0.4f);
    s.Append(Tweens::Rotate(transform(), {0, 0, 0}, 0.3f));
    // Joined to the turn above, so the bottle rights itself and travels home in the same 0.3 s.
    // The full pour takes 0.15 + 0.15 + 0.4 + 0.3 = 1.0 s.
    s.Join(agentbubba::MoveTo(transform(), glueAnchor.get(), 0.3f));
}

}  // namespace game::fitnesswithbubba
