#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ButtonExtended;

// Three wishes of a genie; riches only once the small print is rubbed off.
class Level224 : public Behaviour {
public:
    Ref<ButtonExtended> getRichButton, growHornButton, growTailButton;
    Ref<Text> t;
    Ref<GameObject> geine;

protected:
    void Start() override;
};

}  // namespace game
