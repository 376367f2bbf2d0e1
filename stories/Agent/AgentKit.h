#pragma once
// Scene pieces of the Agent levels that show the player how things stand.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game::agent {

// The lamps of a countdown: each lights once the time left has fallen to its mark and stays lit.
class TimeLamps : public Behaviour {
public:
    std::function<float()> timeLeft;
    std::vector<float> marks;
    std::vector<Ref<GameObject>> lamps;

protected:
    void LateUpdate() override;
};

}  // namespace game::agent
