#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The question mark: whatever first reaches it answers the question.
class Level55_Question : public Behaviour {
protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
