#pragma once
// A limited offer button: a rewarded ad pays twice the usual ad coins.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class RewardedOfferScript : public Behaviour {
protected:
    void Start() override;
};

}  // namespace game
