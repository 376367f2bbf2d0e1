#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

// The queue at the shop: the customers must keep their distance. Won as soon as every two of
// them stand at least minDist apart.
class Virus1 : public LevelBase {
public:
    std::vector<Ref<RectTransform>> customers;
    float minDist = 50.0f;
    bool over = false;

    // No two customers closer than minDist (exactly minDist counts as apart).
    bool Apart() const;

protected:
    void Start() override;

private:
    Routine Checks();
};

}  // namespace game
