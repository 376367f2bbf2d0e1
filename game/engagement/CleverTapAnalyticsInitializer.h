#pragma once
// Starts the engagement analytics: 1.5 s after it starts, at most 5 s of waiting for remote
// configuration, then only when the remote switch is on and the player's country is allowed;
// hands the controller the game's providers and events. Kept across scene loads.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class CleverTapConfig;
class CleverTapAnalyticsController;

class CleverTapAnalyticsInitializer : public Behaviour {
public:
    static constexpr float kStartDelaySeconds = 1.5f;
    static constexpr float kRemoteConfigWaitSeconds = 5.0f;

    std::shared_ptr<CleverTapConfig> _cleverTapConfig;
    // Made on the same object when this component is created.
    Ref<CleverTapAnalyticsController> _cleverTapAnalyticsController;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Run();
};

}  // namespace game
