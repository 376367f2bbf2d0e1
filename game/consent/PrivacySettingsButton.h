#pragma once
// The privacy entry of a settings screen. Hidden until the ads have started and the consent type
// is known; then shown unless there is no privacy entry. A tap opens the consent platform's
// privacy options or the game's own pop-up. Its label follows the system language.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PrivacySettingsButton : public Behaviour {
public:
    bool autoLocalization = true;

    void OnClick();

protected:
    void Awake() override;

private:
    Ref<engine::Button> _showConsentButton;
    Ref<engine::Text> _buttonText;
};

}  // namespace game
