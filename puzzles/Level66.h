#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// A wallet held shut: pulled up and to the left it opens, and a tap takes the money.
class Level66 : public Behaviour {
public:
    static constexpr float kMinAngle = -90.0f, kMaxAngle = -15.0f, kMinLength = 0.07f;

    Ref<ButtonExtended> walletBtn;
    Ref<GameObject> newMoneys;

    bool over = false;

    // The pull so far, in screen fractions.
    Vector2 walletHoldVector() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool walletHolding = false;
    Vector2 walletStartVec;
};

}  // namespace game
