#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// Bubba's flexing arm: the finger sliding up or down turns it within 20 to 80 degrees; at its
// target angle it holds, and without the broom to lean on Bubba falls over.
class BubbaFlexArmActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> arm, armFront, armFrontFall, armFrontFallRef, bubbaFallAnchor, bubbaFallAnchorRef;
    float rotationSpeed = 0.0f;
    float acceptableDistanceToTargetAngle = 0.0f;
    float targetAngle = 0.0f;
    bool armRotated = false;
    Ref<AudioSource> bubbaFallAudio;

    void SlideProcess(Vector2 slideVector) override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void RotateTheArm(float dz);

private:
    void CheckIfSuccessfulMove();
    void BubbaFall();
};

}  // namespace game::fitnesswithbubba
