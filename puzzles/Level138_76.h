#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// On a dragged picture: pushed to the canvas's edge, it slides off that way and the level is won.
class Level138_76 : public Behaviour {
public:
    AudioClip ses;
    float horizontalThreshold = 170.0f;
    float verticalThreshold = 35.0f;
    Ref<RectTransform> canvas;
    Ref<RectTransform> rt;
    bool moved = false;

    void Win();

protected:
    void Start() override;
    void Update() override;

private:
    void Send(bool horizontal, float by);
};

}  // namespace game
