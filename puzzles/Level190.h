#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A counter that never shows 6: show 9 and turn the phone upside down.
class Level190 : public Behaviour {
public:
    Ref<Text> numField;
    Ref<Button> up, down;
    int num = 0;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
};

}  // namespace game
