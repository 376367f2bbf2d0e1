#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

class EBikeActor;

// The street under the e-bike: slid up or down it tilts; at the right slope it snaps and the
// ride gets heavy.
class GroundActor : public InteractableObjectsActorAbstract {
public:
    // The tilt the ground keeps to, whatever the finger does.
    static constexpr float kLowestAngle = 165.0f;
    static constexpr float kHighestAngle = 195.0f;

    float targetAngle = 170.0f;
    float rotationSpeed = 0.1f;
    float acceptableDistanceToTargetAngle = 2.0f;
    Ref<Transform> groundAnchor;
    Ref<Transform> sweatingContainer;
    Ref<GameObject> bubbaHead2;
    Ref<GameObject> bubbaHead3;
    Ref<EBikeActor> eBikeActor;
    bool groundRotated = false;
    Ref<AudioSource> slideWhistAudio;

    void SlideProcess(Vector2 slideVector) override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void RotateTheGround(float dz);
    void Sweating();
};

}  // namespace game::fitnesswithbubba
