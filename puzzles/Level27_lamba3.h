#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class Level27;

// The third lamp of Level27: dragged past an edge of its panel, it slides away for good.
class Level27_lamba3 : public Behaviour {
public:
    Ref<game::Level27> level27;
    Ref<RectTransform> parent;
    Ref<RectTransform> rt;
    bool moved = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
