#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Bubba dancing: he jumps to the beat and raises the arm the player presses.
class NF13BubbaActor : public Behaviour {
public:
    Ref<Transform> leftArm, rightArm;
    // The raised pose: a turn, and for the right arm also its scale.
    Ref<Transform> leftArmRef, rightArmRef;
    Ref<GameObject> headHappy, headStressed;
    Ref<Transform> bubbaJumpRef;
    float jumpFrequency = 0.4f;
    Sequence jumpSequence;

    void Start() override;
    void LeftArmRaise();
    void RightArmRaise();
    void LowerRightArm();
    void LowerLeftArm();
    // "happy" or "stressed"; any other text changes nothing.
    void HeadHandler(const std::string& headType);

private:
    Vector3 leftArmStart, rightArmStart, rightArmStartScale, startPos;
};

// A dancer: up and down to the beat, without end.
class NF13HumanActor : public Behaviour {
public:
    Ref<Transform> ref1;
    float danceFrequency = 0.4f;
    Sequence humanSequence;

    void Start() override;

private:
    Vector3 startPos;
    float startScaleX = 1.0f;
};

// A music note drifting to and fro.
class NF13MusicNoteActor : public Behaviour {
public:
    Ref<Transform> ref1;
    float moveFrequency = 0.6f;

    void Start() override;

private:
    Vector3 startPos;
};

}  // namespace game
