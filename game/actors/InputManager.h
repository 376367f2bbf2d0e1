#pragma once
// The scene's registry of the input officer: every actor reaches the officer through
// InputManager::instance(). The newest manager is the instance; an older one still alive gives
// way (its component is removed), so the officer in use is the open level's.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class GetInputOfficer;

class InputManager : public Behaviour {
public:
    InputManager() = default;
    InputManager(const InputManager&) = default;

    static InputManager* instance();

    Ref<GetInputOfficer> getInputOfficer;

    void Awake() override;
};

}  // namespace game
