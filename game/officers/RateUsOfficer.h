#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// When the rate-us screen is offered: at up to three level counts from remote configuration,
// and no more once the player gave a good rating.
class RateUsOfficer : public Behaviour {
public:
    std::array<int, 3> rateUsShowLevels{};
    int userGivenRate = 0;
    int nextRateUsShownLevel = 0;
    int amountOfRateUsShown = 0;

    bool ShouldShowRateUs() const;
    bool SatisfiedWithUserRate() const;
    void RateUsShowed();
    int UserGivenRate() const { return userGivenRate; }
    void SetUserGivenRate(int stars);

protected:
    void Start() override;
};

}  // namespace game
