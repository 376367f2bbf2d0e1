#pragma once
#include <vector>

#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

// The customers crowd the stall: the level is won once no two of them overlap.
class Emily2 : public LevelBase {
public:
    bool over = false;
    Ref<RectTransform> canvas;
    std::vector<Ref<RectTransform>> customers;
    float radius = 50.0f;

    // No two customers closer than the sum of their radii.
    bool IsWin() const;

protected:
    void Start() override;

private:
    void Check();
};

}  // namespace game
