#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion19_GeneratorActor;
class AlienInvasion19_HandleActor;
class LevelActor;

// The generator's panel of three handles: with all of them down the generator shuts down.
class AlienInvasion19_PanelActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AlienInvasion19_GeneratorActor> generatorActor;
    int activeHandleAmount = 3;
    std::vector<Ref<AlienInvasion19_HandleActor>> handles;
    Ref<AudioSource> progressSound, regressSound;

    // A handle went up (true) or down (false).
    void InfoActivateAndDeactivateHandle(bool state);
    void ReactivateTheHandles();
};

}  // namespace game
