#pragma once
// The do-not-sell switch of the privacy pop-up: it shows the stored choice when it is made and
// writes every change at once; the knob sits mirrored through its parent's centre while on.
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace game {

class CustomGdprSwitchToggle : public Behaviour {
public:
    Ref<engine::RectTransform> handle;
    Ref<engine::Image> backgroundImage;
    Sprite onBackground;
    Sprite offBackground;

    void OnSwitch(bool isOn);

protected:
    void Awake() override;

private:
    Ref<engine::Toggle> _toggle;
    Vector2 _handlePosition;
};

}  // namespace game
