#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon13_GemManagerActor;

// A coloured gem: dropped on a free socket of the door it sets itself into it.
class QuestForZorbelDragon13_GemActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon13_GemManagerActor> gemManagerActor;
    std::string selectedColor;
    Ref<Transform> closestSocket;
    Vector3 startPos, startEuler;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Back home after a wrong attempt; it takes input again once it has turned back.
    void GetBackToStart();
    bool ReferencesSet() const;

private:
    void GetPlacedToTheSocket();
};

}  // namespace game
