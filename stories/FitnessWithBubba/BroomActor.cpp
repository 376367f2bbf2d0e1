/*
 * Brings the broom to its target, attaches it there and then turns Bubba's front arm to the
 * leaning pose, all in one sequence started by a touch.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/BroomActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void BroomActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    BroomHold();
}

void BroomActor::BroomHold() {
    acts::Swap(bubbaHead2.get(), bubbaHead3.get());
    // Looked up once at the touch and captured below, so the broom is attached to the same object
    // it flew to.
    Ref<GameObject> target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), target ? target->transform() : nullptr, 0.15f));
    // Attaching waits for the 0.15 s flight but comes before the arm turns; the report follows
    // when the arm has finished, at about 0.45 s.
    s.AppendCallback([this, target] {
        if (target) transform()->SetParent(target->transform(), true);
    });
    s.Append(agentbubba::RotateTo(bubbaFrontArm.get(), bubbaFrontArmRef.get(), 0.3f));
    s.AppendCallback([this] { acts::Report(this); });
}

}  // namespace game::fitnesswithbubba
