#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/IInitializable.h"

namespace game {

class AudioManager;
class AdjustController;
class CrossPromoController;
class MyAdManager;

// "InitializeScene": starts remote configuration, waits for the start-up services (at most
// 0.5 s each), starts achievements and the music, then hands over to "StartScreen".
class GameInitializer : public Behaviour {
public:
    float maxWaitSecondsPerScript = 0.5f;
    Ref<AudioManager> audioManagerScript;
    Ref<AdjustController> adjustControllerScript;
    Ref<CrossPromoController> crossPromoControllerScript;
    Ref<MyAdManager> myAdManagerScript;
    bool transitioned = false;

    Routine WaitForReady(IInitializable* service, std::string label);
    void GoNextScene();

protected:
    void Awake() override;

private:
    Routine Run();
};

}  // namespace game
