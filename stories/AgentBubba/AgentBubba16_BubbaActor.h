/*
 * Holds the scene references and timings for Bubba's walk, panic and exit, with PanicActive as the
 * entry point for the Zorbel.
 */
#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba16_BigZorbelActor;

// Bubba sneaking into the vent room; once the big Zorbel clings to him he can be dragged out of
// the door.
class AgentBubba16_BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> startRef, runRotateRef1, runRotateRef2;
    // Passed on to SwayLoop when the walk starts, so later changes do not reach a loop already
    // running.
    float runRotateFrequency = 0.12f;
    Ref<Transform> sweatingContainer;
    float sweatingFrequency = 0.2f;
    Ref<Transform> Zzz, zzRef1, zzRef2;
    Ref<Transform> doorRef, doorMidRef, exitRef;
    Ref<Transform> arm1, arm2, arm1Ref1, arm1Ref2, arm2Ref1, arm2Ref2;
    // Used as the duration of a single arm turn, so a larger value makes the flailing slower.
    float panicFrequency = 0.1f;
    Ref<AgentBubba16_BigZorbelActor> bigZorbelActor;
    Ref<AudioSource> snore, tiptoe, bubbaScaredSound;
    // Empty until RunRotate fills it; WalkIn checks it before killing the sway.
    std::optional<Sequence> runRotateSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void PanicActive();
    bool ReferencesSet() const;

private:
    Routine WalkIn();
    void RunRotate();
    void Sweating();
    void CharSleeping();
    void LeaveTheScene();
};

}  // namespace game
