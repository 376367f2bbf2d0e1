#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion6_BirdActor;

// The dial on the UFO's door: every slide turns it the same way; once it matches its target
// angle it clicks into place, the key shows and the bird may go to the lock.
class ALienInvasion6_UfoActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> wheel1;
    Ref<Transform> wheel2;
    Ref<GameObject> key;
    float zAcceptedDiff = 10.0f;
    Ref<AlienInvasion6_BirdActor> birdActor;
    Sequence keyStepActivisionSequence;
    bool rotatable = true;
    Ref<AudioSource> clickSound;

    void SlideProcess(Vector2 slideVector) override;

private:
    void KeyStep();
};

}  // namespace game
