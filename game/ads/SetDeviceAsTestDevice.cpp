/*
 * Hands AdMob a request configuration that lists the test device ids, on the AdMob-started event
 * or on a direct call.
 */
#include "game/ads/SetDeviceAsTestDevice.h"

#include "base/Log.h"
#include "platform/AdMob.h"
#include "platform/Services.h"

namespace game {

void SetDeviceAsTestDevice::AdMobInitialized() { SetAsTestDevice(); }

void SetDeviceAsTestDevice::SetAsTestDevice() {
    // Only the device ids are set; the other fields keep their defaults.
    platform::RequestConfiguration configuration;
    configuration.testDeviceIds.assign(kTestDeviceIds.begin(), kTestDeviceIds.end());
    platform::Services::Get<platform::AdMob>().SetRequestConfiguration(configuration);
    base::Log::Info(std::string("SetDeviceAsTestDevice: test device set: ") + kTestDeviceIds[0]);
}

}  // namespace game
