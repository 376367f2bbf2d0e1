#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;

// Bubba waiting for a signal: three bars make him smile.
class AgentBubba18_BubbaActor : public Behaviour {
public:
    Ref<GameObject> mouth1, mouth2;
    Ref<LevelActor> levelActor;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
