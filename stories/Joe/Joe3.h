#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// The long street: scrolled far enough to the right, the vampire's hiding place is found.
class Joe3 : public Behaviour {
public:
    Ref<RectTransform> content;
    bool over = false;

protected:
    void Update() override;

private:
    // Where the scrolled picture shows what is hidden.
    static constexpr float kFoundAt = -645.0f;
};

}  // namespace game
