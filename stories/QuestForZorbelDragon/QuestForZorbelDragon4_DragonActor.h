/*
 * Declares the dragon that answers a touch with one of two routes, whose points the scene builder
 * fills in. ObjectProcess() picks the route, TakeOff() supplies their common start, and the two
 * stretch methods pose the legs meanwhile.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon4_AryaActor;
class QuestForZorbelDragon4_CloudActor;

// The dragon at the edge of the gap: touched, it jumps once; off the cloud it makes it across,
// without it it falls.
class QuestForZorbelDragon4_DragonActor : public InteractableObjectsActorAbstract {
public:
    // Both routes set out from jumpStartRef and then visit their own points in the order of their
    // numbers.
    Ref<Transform> jumpStartRef, fallRef1, fallRef2, bounceRef1, bounceRef2, bounceRef3, bounceRef4;
    Ref<QuestForZorbelDragon4_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon4_CloudActor> cloudActor;
    Ref<Transform> frontLeg1, frontLeg2, backLeg1, backLeg2;
    Ref<Transform> frontLeg1Ref1, frontLeg1Ref2, frontLeg2Ref1, frontLeg2Ref2, backLeg1Ref1, backLeg1Ref2, backLeg2Ref1,
        backLeg2Ref2;
    Ref<Transform> tail, tailRef1, tailRef2;
    Ref<AudioSource> jump;
    // One jump takes one branch, so at most one of these is filled.
    Sequence jumpFallSequence, jumpBounceSequence;
    // World angles saved by Start(); the bounce turns the legs back to them, the fall does not.
    Vector3 frontLeg1StartEuler, frontLeg2StartEuler, backLeg1StartEuler, backLeg2StartEuler;
    // Never cleared in this class, so another jump needs a new instance.
    bool jumped = false;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    Sequence TakeOff();
    void JumpStretch();
    void FlyStretch();
};

}  // namespace game
