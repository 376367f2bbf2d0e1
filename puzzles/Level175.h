#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The level's own script does nothing: the stone carries the level.
class Level175 : public Behaviour {};

// On the draggable stone: the first thing it hits breaks the window and wins.
class Level175_Stone : public Behaviour {
public:
    Ref<GameObject> windowNormal, windowBroke;
    bool over = false;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
