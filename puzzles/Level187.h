#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// On a text with a trigger: it wins as soon as it touches anything; every button is wrong.
class Level187 : public Behaviour {
public:
    std::vector<Ref<Button>> btns;
    Ref<Text> jason;  // the closing text
    bool over = false;

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
