#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ButtonExtended;

// Count the teeth with the plus and minus counter; knocked-out teeth still count.
class Level227 : public Behaviour {
public:
    AudioClip teethFallSound;
    int correctValue = 12;
    Ref<ButtonExtended> plus, minus, submit;
    Ref<Text> inputField;
    std::vector<Ref<ButtonExtended>> teeth;  // each with a picture
    int currentCount() const { return counter_.currentCount(); }

protected:
    void Start() override;

private:
    puzzles::Counter counter_;
};

}  // namespace game
