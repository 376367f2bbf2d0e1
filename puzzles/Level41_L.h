#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// The level number that answers the question: its first contact wins.
class Level41_L : public Behaviour {
public:
    Ref<Text> q;
    bool over = false;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
