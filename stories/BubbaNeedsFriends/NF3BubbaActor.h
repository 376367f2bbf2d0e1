#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF3FrameActor;

// Bubba under the picture: one tap and he jumps; his landing shakes the picture down.
class NF3BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> objectToJump, jumpReference, shadow;
    Ref<Transform> frontArm, backArm, frontArmRef1, backArmRef1, frontArmRef2, backArmRef2;
    Ref<GameObject> head1, head2, head3, head4;
    Ref<Transform> levelObjectsContainer;
    Ref<NF3FrameActor> frameActor;
    Vector3 startPos;
    bool jumping = false;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // His face when the picture has fallen, and when he sees the rat.
    void SuccessfulFallHead();
    void SeenARatHead();

protected:
    void Update() override;

private:
    void JumpProcess();
};

}  // namespace game
