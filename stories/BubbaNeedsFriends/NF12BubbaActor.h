#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// Bubba outside the building, dragged to the door (the agents turn him away) or to the ladder
// (he climbs in through the window when it is glued, and falls with it when it is not).
class NF12BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> agent1, agent2;
    Ref<Transform> bubbaRef1, bubbaRef2, bubbaRef3, bubbaRef4, bubbaRef5;
    float ref1TravelDuration = 0.3f, ref2TravelDuration = 0.3f, ref3TravelDuration = 0.3f,
          ref4TravelDuration = 0.3f, ref5TravelDuration = 0.3f;
    Ref<Transform> mask;
    Ref<Transform> ladder, ladderRef;
    Ref<Transform> frontArm, backArm, frontLeg, backLeg;
    Ref<Transform> frontArmRef, backArmRef, frontLegRef, backLegRef;
    Ref<Transform> bubbaFallRef;
    float ladderFallDuration = 0.6f, bubbaFallDuration = 0.6f, bubbaFallPosingDuration = 0.3f;
    bool isLadderGlued = false;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    // The nearest of his targets (the first of equally near ones), or null.
    GameObject* FindTheTargetPoint() const;

private:
    void AgentAnim();
    void ClimbAnim();
    void ClimbFallAnim();

    Vector3 bubbaStartPoint;
    Ref<GameObject> currentTarget;
};

}  // namespace game
