#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// Four switches and three lamps: light lamps 1 and 2, and drag lamp 3 out of the way.
class Level27 : public Behaviour {
public:
    Ref<Button> btn1, btn2, btn3, btn4;  // each with its picture
    Ref<Image> lamba1, lamba2, lamba3;
    Sprite lambaOn, lambaOff;
    Sprite btnOn, btnOff;
    bool lamba1State = false, lamba2State = false, lamba3State = false;
    bool btn1On = false, btn2On = false, btn3On = false, btn4On = false;
    bool lamba3Moved = false;  // set by the third lamp once it has been sent away
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Lamp(Image* lamp, bool& state, bool lit);
    void Switch(Button* button, bool& on);
    void ThirdOffWhenBothLit();
};

}  // namespace game
