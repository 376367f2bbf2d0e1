#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Every button once: each pressed button keeps its mark and takes no second press.
class Level167 : public Behaviour {
public:
    std::vector<Ref<ButtonExtended>> btns;  // each a picture, its first child a hidden mark
    int count = 0;

protected:
    void Start() override;

private:
    void Pressed(ButtonExtended& button);
};

}  // namespace game
