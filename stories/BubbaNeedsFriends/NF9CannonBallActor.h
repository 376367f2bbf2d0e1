#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF9BubbaActor;

// A dirty cannon ball: spat on at Bubba's mouth, it goes back wet and can be rubbed clean.
class NF9CannonBallActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF9BubbaActor> bubbaActor;
    Ref<GameObject> dirt, spitContainer;
    Ref<Transform> shineContainer;
    std::vector<Ref<Transform>> cleaningPoints;
    bool readyToClean = false;
    Vector3 startPosition;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Wet: back to its place, ready for the cloth.
    void ActivateTheSpitContainer();
    // Clean: it sparkles without end.
    void ActivateShining();
};

}  // namespace game
