#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The Viking on the cave floor, drawing his bow at Arya and Ned over and over.
class QuestForZorbelDragon14_VikingActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> dead, alive;
    Ref<Transform> vikingBackArmAnchor, bowAnchor, backArmRef, bowRef;
    Ref<AudioSource> vikingShoutSound;
    Vector3 bowStartEuler, backArmStartEuler;
    Sequence aimSequence;

    void Die();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void AimAnim();
};

}  // namespace game
