#pragma once
// Registers the team's phones as AdMob test devices, so that their taps never count as real
// traffic. Placed by the editor; AdMobInitialized is meant for the AdMob-started event.
#include <array>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class SetDeviceAsTestDevice : public Behaviour {
public:
    static constexpr std::array<const char*, 3> kTestDeviceIds{"3F9A1C27B84E4D0695E2C7A1B3D8F604",
                                                               "A7C2E95D14B64F08B3E1D6C9F2A57E13",
                                                               "0D5B8E3F27C14A96B8E2F4D1C7A3950E"};
    void AdMobInitialized();
    void SetAsTestDevice();
};

}  // namespace game
