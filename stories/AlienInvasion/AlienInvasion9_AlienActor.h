#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion9_GunActor;
class AlienInvasion9_MaryActor;
class AlienInvasion9_SmithActor;
class LevelActor;

// The four-armed alien: a shot while his shield is down takes off an arm and brings the shield
// up; a shot at the raised shield bounces off. Four hits disarm him.
class AlienInvasion9_AlienActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AlienInvasion9_GunActor> gunActor;
    Ref<AlienInvasion9_SmithActor> smithActor;
    Ref<AlienInvasion9_MaryActor> maryActor;
    Ref<GameObject> shield;
    Ref<GameObject> alienAngry;
    Ref<GameObject> alienDisarmed;
    Ref<Transform> arm1, arm1Ref, arm1YRef;
    Ref<Transform> arm2, arm2Ref, arm2YRef;
    Ref<Transform> arm3, arm3Ref, arm3YRef;
    Ref<Transform> arm4, arm4Ref, arm4YRef;
    Ref<Transform> arm1Anchor, arm2Anchor, arm3Anchor, arm4Anchor;
    Ref<Transform> arm1AnchorRef, arm2AnchorRef, arm3AnchorRef, arm4AnchorRef;
    Vector3 arm1AnchorStartEuler, arm2AnchorStartEuler, arm3AnchorStartEuler, arm4AnchorStartEuler;
    float arm1Frequency = 0.5f, arm2Frequency = 0.6f, arm3Frequency = 0.7f, arm4Frequency = 0.8f;
    int amountOfGettingShots = 0;
    bool isShieldOn = false;
    std::string lastAttacker;
    bool disarmed = false;
    Ref<AudioSource> angryAlienSound;
    Ref<AudioSource> shieldSound;
    Ref<AudioSource> huhSound;
    Sequence armSequence;

    void Start() override;
    // A bullet of "Smith" or "Mary" arrives.
    void GotShot(const std::string& shooter);
    void ShieldOff();

private:
    void Reflect();
    void Damage();
    void LoseArm(Transform* arm, Transform* loseRef, Transform* heightRef);
    void RaiseShield();
    void Finish();
    void AttackerTakesInput(bool interactable);
};

}  // namespace game
