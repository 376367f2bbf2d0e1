#pragma once
// The game's own privacy pop-up, for devices in a custom privacy region: a header, a description
// with the terms-of-use and privacy-policy links, the do-not-sell switch's label and an accept
// button that closes it. Its texts follow the device's system language.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CustomGdpr : public Behaviour {
public:
    static constexpr const char* kTermsOfUseUrl = "https://www.drovikgames.com/terms-of-use";
    static constexpr const char* kPrivacyPolicyUrl = "https://www.drovikgames.com/privacy-policy";

    Ref<engine::Text> headerText;
    Ref<engine::Text> descriptionText;
    Ref<engine::Text> acceptText;
    Ref<engine::Text> consentText;
    Ref<engine::Button> acceptButton;

    // Writes the texts, then shows the pop-up.
    void Open();
    void Close();

protected:
    void Awake() override;
};

}  // namespace game
