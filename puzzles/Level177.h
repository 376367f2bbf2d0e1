#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Two words to drop into their gaps; a word on anything else stays loose.
class Level177 : public Behaviour {
public:
    std::vector<Ref<TriggerEmitter>> ones;  // each a text with a drag helper and a box collider
    int count = 0;

protected:
    void Start() override;

private:
    void Placed(TriggerEmitter& piece, Collider2D& gap);
};

}  // namespace game
