#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A quiz of three steps; any wrong answer starts it again from the first.
class Level79 : public Behaviour {
public:
    Ref<Text> questionField;
    std::vector<Ref<Button>> buttons;  // three a step
    std::vector<Ref<GameObject>> stages;

    void Wrong(Transform* sender);

protected:
    void Start() override;

private:
    void Stage(int step);
};

}  // namespace game
