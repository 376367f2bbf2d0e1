#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The equation that is false until the level's number is dropped into it.
class Level49_Equation : public Behaviour {
public:
    static std::string Shown(int level);

protected:
    void Start() override;
};

}  // namespace game
