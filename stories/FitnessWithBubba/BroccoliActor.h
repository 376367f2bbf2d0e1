#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// A piece of broccoli: Bubba shakes his head at it until the chicken is there; the last piece
// eaten makes him see the trick and sweep the table.
class BroccoliActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bubbaHungryMouth;
    Ref<GameObject> bubbaMouthO;
    Ref<GameObject> bubbaMouthAngry;
    Ref<GameObject> bubbaReliefedEye;
    Ref<GameObject> bubbaShockedEye;
    Ref<GameObject> bubbaAngryEye;
    Ref<GameObject> bubbareliefedEyeBrow;
    Ref<GameObject> bubbaShockedEyeBrow;
    Ref<GameObject> bubbaAngryEyeBrow;
    Ref<GameObject> bubbaBeard1;
    Ref<GameObject> bubbaBeard2;
    Ref<Transform> bubbaHead;
    Ref<GameObject> bubbaArm;
    Ref<Transform> armRef1;
    Ref<Transform> armRef2;
    Ref<GameObject> cindy;
    Ref<GameObject> cindyHead1;
    Ref<GameObject> cindyHead2;
    Ref<GameObject> plate;
    Ref<GameObject> pitcher;
    Ref<GameObject> glass;
    Ref<Transform> plateEndPoint;
    Ref<Transform> pitcherEndPoint;
    Ref<Transform> glassEndPoint;
    Ref<Transform> meatBox;
    Ref<Transform> meatBoxNewParent;
    Ref<AudioSource> bubbaWhirrAudio;
    Ref<AudioSource> bubbaYummyAudio;
    Sequence bubbaDoesntWantHeadSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // For scene bindings: the head stops shaking.
    void BubbaHeadFlipStop();

private:
    void BubbaDoesntWantHead();
    void BubbaEatAnim();
    void LastTaskCheck();
    void BubbaRealise();
};

}  // namespace game::fitnesswithbubba
