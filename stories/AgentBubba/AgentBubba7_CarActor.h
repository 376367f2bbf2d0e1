#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// Bubba's car, honking and smoking high up: tapped with the stairs in place it comes down step by
// step and drives off ("carReached"); without them it tumbles down and crashes.
class AgentBubba7_CarActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> fallRef, downRefContainer, carGoAnchor, carGoRef, smokeContainer, hitEffect, hitEffectRef;
    Ref<AudioSource> carHorn, slideDown, crash, accelerate;
    bool stairsPositioned = false;
    Sequence masterSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Moves the target down the container's steps with a small bounce on each, then drives off;
    // an empty sequence (and nothing done) without a target or steps.
    Sequence PlayStairsFallSequence(Transform* target, Transform* fallRefsContainer, float stepMoveDuration,
                                    float stepRotateDuration, float bounceDuration, float bounceBackDuration,
                                    float bounceStrength, float rotateBounceStrength, Ease stepEase);
    bool ReferencesSet() const;

private:
    void StartSmoke();
    void StopSmoke();
    void CarGoSequence();
    void CarFailProcess();
};

}  // namespace game
