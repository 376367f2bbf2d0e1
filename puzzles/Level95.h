#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Three counters to set to 3, 12 and 5; the blue one skips 6 and 7.
class Level95 : public Behaviour {
public:
    Ref<Button> green, blue, red, reset;
    Ref<Text> greenText, blueText, redText;
    int greenCount = 0, blueCount = 0, redCount = 0;

    // The blue counter's next value.
    static int NextBlue(int count) { return count == 5 ? 8 : count + 1; }

protected:
    void Start() override;

private:
    void IsWin();
};

}  // namespace game
