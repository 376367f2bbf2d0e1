#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The barn on its rails: a slide moves it between where it stands and its target's x.
class AlienInvasion5_BarnActor : public InteractableObjectsActorAbstract {
public:
    float slideCoefficient = 1.0f;
    float startXPos = 0.0f;
    Ref<AudioSource> barnMoveSound;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;
};

}  // namespace game
