#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class NF15BirdActor;
class NF15BubbaActor;

// The wrench falling from the scaffold: the first thing its box meets, the bird before Bubba,
// takes the hit, and the wrench bounces off it.
class NF15WrenchActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> target;
    Ref<Transform> crashBirdReflectionPoint, crashBubbaReflectionPoint;
    float fallDuration = 4.0f;
    float birdCrashFallDuration = 0.6f;
    float bubbaCrashFallDuration = 0.6f;
    Ref<RectTransform> bird, wrench, bubba;
    Ref<NF15BirdActor> birdActor;
    Ref<NF15BubbaActor> bubbaActor;

    // Its fall starts with the level; it is never touched, so it binds no hooks.
    void Start() override;
    void BirdCrash();
    void BubbaCrash();

protected:
    void Update() override;

private:
    void CrashProcess(Transform* to, float duration);

    bool crashed = false;
};

}  // namespace game
