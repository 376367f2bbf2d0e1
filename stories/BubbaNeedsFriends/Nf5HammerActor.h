#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The hammer: dropped on a pipe's strike point it swings, breaks the pipe and frees its zorbel.
class Nf5HammerActor : public InteractableObjectsActorAbstract {
public:
    std::vector<Ref<Transform>> pipes;
    std::vector<Ref<GameObject>> pipeZorbels;
    Ref<Transform> swingRef1, swingRef2;
    Vector3 eulerAtBeginning;
    Ref<Transform> reachedPipe;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void BreakThePipe();
    void EndPipeProcess();
    void FindTheZorbel();
};

}  // namespace game
