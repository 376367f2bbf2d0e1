#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The pickle dressed up as a sausage: bathed at its spot it takes the sausage look and is replaced
// by a copy of itself that Bubba's hand takes; the copy he eats.
class PickleActor : public InteractableObjectsActorAbstract {
public:
    // Its own field of the base's name: the pickle's object, kept at start in place of the base's.
    Ref<InteractibleObjectActor> relatedInteractableActor;
    Ref<GameObject> pickleModel, pickleSausageModel, bubbaHand, bubbaBackArm, bubbaArmEatingAnchor;
    Ref<Transform> bubbaArmEatingAnchorRef;
    Ref<GameObject> pickleFake, bubbaHead1, bubbaHead2, bubbaMouth;
    Ref<Transform> headUpRef, headDownRef, pickleShakeRef1, pickleShakeRef2;
    Ref<AudioSource> bubbaSighAudio, bathAudio, bubbaEatAudio;
    bool firstPickle = false;

    // Not the base start: the pickle wires its own success.
    void Start() override;
    void PickleProcess(LevelTaskOfficer* officer);
    void PlayAudio();

private:
    void PlayAudioSequence();
    void BubbaSmellAnimation();
    void PickleFirstProcess();
    void CreateNextPickle();
    void PickleGoFakePickle();
    void BubbaEatAnimation();
};

}  // namespace game::fitnesswithbubba
