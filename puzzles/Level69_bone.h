#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The bone: brought to the dog, it makes dog and boy happy.
class Level69_bone : public Behaviour {
public:
    Ref<GameObject> dog, dog2, kid, kidSmile;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    bool over = false;
};

}  // namespace game
