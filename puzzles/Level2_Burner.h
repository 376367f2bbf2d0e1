#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// A burner of the torch level: the torch's touch lights its flames.
class Level2_Burner : public Behaviour {
public:
    bool isEverything = false;  // the burner the torch must reach
    std::vector<Ref<GameObject>> burnPoints;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
