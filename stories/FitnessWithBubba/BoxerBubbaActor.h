#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

class CindyBoxerActor;

// Bubba in the boxing ring: a touch makes him punch the sandbag. A glued bag only shakes and
// takes three punches; a loose one swings back and knocks him down.
class BoxerBubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> sandBox, bubbaPunchArm, bubbaOtherArm, bubbaFallAnchor;
    Ref<GameObject> hitEffect;
    Ref<GameObject> head1, head2, head3, armFront1, armFront2, armBack1, armBack2;
    Ref<GameObject> cindyHead, cindyHeadFrontive;
    Ref<CindyBoxerActor> cindyActor;
    Ref<Transform> bubbaJumpRef1, bubbaJumpRef2, cindyJumpRef1, cindyJumpRef2;
    Ref<AudioSource> punchAudio, bubbaDizzyAudio, bubbaHappyAudio;
    int punchCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Punch(float delay);

private:
    void SandBagVibrate();
    void SandBagSwing();
    void CindyFallCheck();
    void SuccessfulHitCheck();
    void BubbaFallAnimation();
    void BubbaVictory();
    void VictoryJump();
};

}  // namespace game::fitnesswithbubba
