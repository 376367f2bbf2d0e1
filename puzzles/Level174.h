#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// Buttons falling down the screen and coming in again at the top; a held one stops. The first
// one meeting anything wins.
class Level174 : public Behaviour {
public:
    Ref<GameObject> green;
    Ref<RectTransform> canvas;
    std::vector<float> speeds;            // canvas units a second, one a button
    std::vector<Ref<RectTransform>> btns;  // at least two; the first carries a trigger emitter
    std::vector<bool> pressing;

protected:
    void Start() override;
    void Update() override;

private:
    void Met();
};

}  // namespace game
