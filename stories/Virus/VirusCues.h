#pragma once
// Scene pieces of the Virus levels that show the player how things stand.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game::virus {

// The lamps over a shop door: one more lights for each of the watched people who has gone in
// (is no longer shown).
class EntryLamps : public Behaviour {
public:
    std::vector<Ref<GameObject>> watched;
    std::vector<Ref<GameObject>> lamps;

protected:
    void LateUpdate() override;
};

}  // namespace game::virus
