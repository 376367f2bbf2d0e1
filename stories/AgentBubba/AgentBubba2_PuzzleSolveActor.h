#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba2_PackageActor;

// The handle dragged around the current puzzle part: the part points at it and, within the
// tolerance of its reference angle, snaps there and is solved.
class AgentBubba2_PuzzleSolveActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba2_PackageActor> packageActor;
    Ref<Transform> targetPuzzlePart, refPuzzlePart;
    float angleTolerance = 10.0f;
    Ref<AudioSource> greenSound;

    void SolveStart(Transform* targetPuzzlePart, Transform* refPuzzlePart);
    void MovingProcess() override;
    void UpdatePuzzlePart();
    void PuzzlePartComplete();
    bool ReferencesSet() const;
};

}  // namespace game
