#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// Five pictured buttons; only the lion is right.
class Level0 : public Behaviour {
public:
    Prefab wrongIconPrefab, correctIconPrefab;
    Ref<Button> fil, aslan, fare, slot, zebra;  // zebra may be missing

protected:
    void Start() override;

private:
    void Wrong(const Ref<Button>& button);
};

}  // namespace game
