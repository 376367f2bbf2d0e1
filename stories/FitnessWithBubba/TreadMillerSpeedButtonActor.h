#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

class RollerActor;

// The treadmill's speed button: three presses, each a step up the speed bar; the third is too much
// for Bubba.
class TreadMillerSpeedButtonActor : public InteractableObjectsActorAbstract {
public:
    static constexpr int kTopSpeed = 3;

    Ref<RollerActor> relatedRollerActor;
    Ref<GameObject> lightOff;
    Ref<GameObject> lightON;
    Ref<GameObject> bubbaHead2;
    Ref<GameObject> bubbaHead3;
    Ref<GameObject> cindyHead2;
    Ref<GameObject> cindyHead3;
    Ref<GameObject> sweatingContainer;
    Ref<Transform> greenContainer;
    Ref<Transform> yellowContainer;
    Ref<Transform> orangeContainer;
    Ref<Transform> redContainer;
    Ref<AudioSource> speedUpAudio;
    int speedLevelCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Colours the bar's segment of a speed step (1 to 3).
    void SpeedBarManage(int step);
    Routine ReActivateTreadMillSpeedButton();

private:
    void SpeedUpTheTreadMill();
    static void ColorUP(Transform* container, Color color);
    static Color Rgb(int r, int g, int b);
    void EndScene();
    void LightLoop();
    void Sweating();
};

}  // namespace game::fitnesswithbubba
