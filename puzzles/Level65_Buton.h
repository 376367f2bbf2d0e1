#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The button this sits on: pressing it is the answer.
class Level65_Buton : public Behaviour {
public:
    Ref<GameObject> circle;

protected:
    void Start() override;
};

}  // namespace game
