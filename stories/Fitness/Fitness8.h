#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class ButtonExtended;

// The treadmill, sped up twice: each time only once she has settled into the pace for a second,
// and the last time only with both shoelaces tied. Too soon, or untied, and she flies off.
class Fitness8 : public LevelBase {
public:
    AudioClip flyAudio;
    Ref<AudioSource> treadmill1AS;
    Ref<AudioSource> treadmill2AS;
    AudioClip breatheAudio;
    Ref<RectTransform> bant;
    Ref<RectTransform> bantTarget;
    float bantSpeed = 250.0f;
    Ref<RectTransform> girl;
    Ref<ButtonExtended> btn;
    float timer1 = 0.0f;
    float timer2 = 0.0f;
    int count = 0;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> ter1;
    Ref<GameObject> ter2;
    Ref<ButtonExtended> btn1;
    Ref<ButtonExtended> btn2;
    Ref<GameObject> sholace1_1;
    Ref<GameObject> sholace2_1;
    Ref<GameObject> sholace1_2;
    Ref<GameObject> sholace2_2;
    Ref<GameObject> exp;
    Ref<GameObject> girl2;

protected:
    void Start() override;
    void Update() override;

private:
    void SpeedUp();
    // The belt and her bobbing at a new pace.
    void Pace(float bob, float beltSpeed);
    void ThrownOff();
    void StopTreadmill();
    Routine Panting();

    bool paced = false;
    Vector2 girlRest;
    Vector2 beltStart;
};

}  // namespace game
