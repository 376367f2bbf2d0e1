#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectMask2D;
}  // namespace engine

namespace game::fitnesswithbubba {

// One thief of the chain that robs the sleeping Bubba: dragged to its food before its timer runs
// out it steals it and starts the next thief's timer; a timer that runs out wakes Bubba.
class FoodThiefActor : public InteractableObjectsActorAbstract {
public:
    Ref<RectMask2D> objectMask;
    Ref<GameObject> objectToSteal;
    Ref<FoodThiefActor> nextThief;
    float newPadding = 0.0f;
    float animationDuration = 3.0f;
    bool verticalMask = false;
    bool horizontalMask = false;
    bool firstOne = false;
    Ref<GameObject> bubbaStanding, bubbaSitting, bubbaSleepEyes, bubbaAwakeEyes, bubbaSleepMouth, bubbaAwakeMouth;
    Ref<GameObject> standEyes, walkEyes, bubbaHead1, bubbaHead2;
    Ref<Transform> bubbaFridgePos;
    Ref<GameObject> fridgeDoor, iceCreamFake, cindyFront;
    Ref<GameObject> dogFace1, dogFace2, catFace1, catFace2;
    Ref<Transform> cindyEndPosRef, steakEatingPosRef, fishEatingPosRef;
    Ref<AudioSource> loadAudio, dogEatAudio, catEatAudio, cindyEatAudio, cindyGigleAudio, bubbaHaahAudio, fridgeAudio;
    bool tooLateBubbaAwake = false;
    Vector3 startPoint;
    Sequence maskSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Called by the previous thief of the chain.
    void TriggerNextThief();

private:
    void MaskPaddingProcess();
    void StealFoodProcess();
    void FailProcess();
    void BubbaOpenFridge();
};

}  // namespace game::fitnesswithbubba
