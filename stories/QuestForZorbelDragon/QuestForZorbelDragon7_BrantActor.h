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

// Brant, who set the fire dragon on Arya: hit by his own fireball, he runs off burning.
class QuestForZorbelDragon7_BrantActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> flame, brantRunRef1, brantRunRef2, runTargetPos, oldArm1, oldArm2, arm1, arm2, arm1Ref, arm2Ref;
    Sequence runSequence, flameSequence, runRotationSequence, armSequence;
    Ref<GameObject> mouth1, mouth2, mouth3, eyeBrow1, eyeBrow2;
    Ref<AudioSource> brantBurn;
    Vector3 arm1StartEuler, arm2StartEuler;

    void GetBurned();
    void GetHappy();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void ArmSequence();
};

}  // namespace game
