#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class SwipeableItem;

// The hare wins every race, unless the turtle fires the rocket under its shell.
class Level185 : public Behaviour {
public:
    AudioClip slideSound, rocketSound;
    float rabbitDur = 2.0f, kapDur = 4.0f;
    Ref<SwipeableItem> shell;  // with a picture
    Ref<Transform> rabbit;
    Ref<GameObject> rabbitShock;
    Ref<Transform> rabbitTarget;
    Ref<Transform> kap, kapTarget;
    Ref<ButtonExtended> rocketBtn;
    std::vector<Ref<GameObject>> fires;
    bool isShellOut = false;
    std::vector<Vector2> pos;  // hare, turtle, shell

    void Go();
    void Res();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
