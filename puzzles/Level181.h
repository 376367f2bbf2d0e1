#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;

// Tickle the child: two seconds of rubbing make it laugh; letting go starts over.
class Level181 : public Behaviour {
public:
    AudioClip laughSound;
    Ref<Image> kid;
    std::vector<Sprite> kidStages;  // rub stages 0, 1, 2
    Ref<ButtonExtended> glass1Btn;
    bool glass1Pressing = false;
    float glass1Timer = 0.0f;
    float mousePosThreshold = 3.0f;
    Vector3 lastMousePos;
    static constexpr float timerMax = 2.0f;
    int glass1Stage = 0;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(int stage);
};

}  // namespace game
