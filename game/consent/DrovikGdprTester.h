#pragma once
// A test panel of the consent step: one button forgets what the consent platform stored (the next
// start asks again), two others show and hide the settings tab.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class DrovikGdprTester : public Behaviour {
public:
    Ref<engine::Button> resetConsentButton;
    Ref<engine::Button> openSettingsButton;
    Ref<engine::Button> closeSettingsButton;
    Ref<GameObject> settingsTab;

protected:
    void Awake() override;
};

}  // namespace game
