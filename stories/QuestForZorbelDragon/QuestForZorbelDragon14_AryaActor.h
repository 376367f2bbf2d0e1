#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Arya under the Viking's aim: glad when he is crushed, then she walks off.
class QuestForZorbelDragon14_AryaActor : public Behaviour {
public:
    Ref<GameObject> mouth1, mouth2;
    Ref<Transform> endRef;
    float travelDuration = 1.0f;

    void EndProcess();
    bool ReferencesSet() const;

private:
    void GetHappy();
};

}  // namespace game
