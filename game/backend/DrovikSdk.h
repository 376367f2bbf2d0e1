#pragma once
// The backend's start-up component (kept across scene loads): 3 s of game time after it starts
// it hands the game's backend id to the session facade. A later copy removes its own object.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DrovikSdk : public Behaviour {
public:
    static constexpr float kStartDelaySeconds = 3.0f;

    // Scene data: the backend's id of this game.
    std::string gameId;

    static DrovikSdk* Instance();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Run();
};

}  // namespace game
