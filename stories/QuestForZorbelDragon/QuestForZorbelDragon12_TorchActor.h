#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon12_HandleActor;

// The torch on the wall, to be carried to the handle; its light leaves its resting place with it.
class QuestForZorbelDragon12_TorchActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> handleRef;
    Ref<GameObject> lightForDarkness;
    Ref<QuestForZorbelDragon12_HandleActor> handleActor;
    Vector3 startPoint;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void MovingProcess() override;
    void GetBackProcess() override;
    bool ReferencesSet() const;

private:
    void DarnknessLightCheck();
};

}  // namespace game
