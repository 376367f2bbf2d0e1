#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class LevelActor;

// The steering of the car: slid, it turns between its two bounds; the pedal sends the car
// towards where the steering points.
class AlienInvasion12_CarActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> carCrash, hitSign;
    Ref<Transform> leftMax, rightMax, targetPointRef, car, smokes;
    Ref<RectTransform> carRect;
    float rotationCoefficient = 0.2f;
    Sequence smokeSequence;
    Tween moveTween;
    Ref<AudioSource> wrongRunSound, correctRunSound, crashSound;

    void SlideProcess(Vector2 slideVector) override;
    void Go();
    void StopTheCar();
    void CrashedCar();

private:
    void SmokeSequence();
};

}  // namespace game
