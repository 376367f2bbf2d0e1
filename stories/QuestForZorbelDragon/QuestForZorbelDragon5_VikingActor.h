#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;
class QuestForZorbelDragon5_DragonActor;

// A Viking marching on the dragon; slapped, he flies off and loses helmet and shield.
class QuestForZorbelDragon5_VikingActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> targetPoint, deathYPoint, helmet, shield, helmetPoint, shieldPoint, walkRef1, walkRef2;
    float travelDuration = 6.0f;
    Ref<GameObject> eyeBrow1, eyeBrow2;
    Ref<QuestForZorbelDragon5_DragonActor> dragonActor;
    Vector3 startPoint;
    Sequence deathSequence, walkSequence;

    void GetKilled();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void WhenReachedTheTarget();
};

}  // namespace game
