#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// Texts that show the number of the level being played.
class Level41 : public Behaviour {
public:
    std::vector<Ref<Text>> levelNumber;

protected:
    void Start() override;
};

}  // namespace game
