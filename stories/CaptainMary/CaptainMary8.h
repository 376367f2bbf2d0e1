#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class RotateableItem;

// Steering by the compass: the needle held in the right bearing for 3 s brings the first island
// close, then another bearing brings the second one; off the bearing the island drifts back.
class CaptainMary8 : public LevelBase {
public:
    static constexpr float kHold = 3.0f;
    // The bearings of the two stages, both ends outside.
    static constexpr float kLow1 = 158.0f, kHigh1 = 243.0f;
    static constexpr float kLow2 = 92.0f, kHigh2 = 149.0f;

    AudioClip disappearAudio;
    AudioClip appearAudio;
    Ref<RotateableItem> wheel;
    Ref<Transform> needle;
    Ref<Transform> island1;
    Ref<Transform> island1Target;
    Ref<Transform> island2;
    Ref<Transform> island2Target;
    int stage = 0;
    float timer = 0.0f;
    Vector2 island1Pos;
    Vector2 island2Pos;
    bool isGettingCloser = false;

protected:
    void Start() override;
    void Update() override;

private:
    // The timer rule of a bearing window; returns the share of the way the island has come.
    float Steer(float a, float low, float high);
    // Places the island the share f of the way in (the second one with its sounds).
    void Place(Transform* island, Vector2 from, const Transform* target, float f, bool sounds);
};

}  // namespace game
