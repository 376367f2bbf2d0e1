#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// One button hides the answer; pressing it explains the joke.
class Level74 : public Behaviour {
public:
    Ref<Button> btn;
    Ref<GameObject> explainer;

protected:
    void Start() override;
};

}  // namespace game
