#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The cannon's muzzle: the finger's vertical slide moves it along its line between its two ends,
// which aims the next shot.
class QuestForZorbelDragon16_ShootHoleActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> mostTopRef, mostBottomRef;
    float slideCoefficient = 1.0f;
    float yRange = 0.0f, xRange = 0.0f;
    float yChangeNormalized = 0.0f, yRatio = 0.0f, xChangeNormalized = 0.0f;
    Ref<AudioSource> holeMoveSound;
    bool moving = false;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;
    bool ReferencesSet() const;

protected:
    void Update() override;
};

}  // namespace game
