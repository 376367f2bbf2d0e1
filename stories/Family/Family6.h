#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The baby floats off on a balloon: the comb pops it, then mum swings her arms five times
// (right, left, right, right, left) and dad copies each swing before her next one.
class Family6 : public Behaviour {
public:
    Ref<RectTransform> bebeStartPos;
    Ref<RectTransform> bebe;
    AudioClip boomAudio;
    AudioClip swishAudio;
    Ref<Transform> balon;
    Ref<TriggerEmitter> comb;
    Ref<Transform> boom;
    float baloonTargetRot = -20.0f;
    float baloonMoveDur = 1.5f;
    float boomDur = 0.4f;
    float armDur = 0.5f;
    float waitDur = 1.0f;
    Ref<ButtonExtended> btnL;
    Ref<ButtonExtended> btnR;
    Ref<Transform> armL;
    Ref<Transform> armR;
    Ref<Transform> momArmL;
    Ref<Transform> momArmR;
    Ref<GameObject> faceSad;
    Ref<GameObject> faceHappy;
    // The player's presses in order: 0 left, 1 right.
    std::vector<int> moves;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;

private:
    void Pop(Collider2D& other);
    void Swing(ButtonExtended* btn, Transform* arm, float angle, int move);
    void Check(int k);

    Sequence sequence_;
};

}  // namespace game
