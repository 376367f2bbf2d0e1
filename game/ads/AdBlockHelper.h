#pragma once
// Remote block lists that switch ad networks or ad types off on some phone models and memory
// sizes. Two JSON documents from remote configuration name, per network, the device models
// (comma-separated texts) and the memory ranges ("min-max" in MB, both ends included) on which a
// network's ads, or one type of them, must not be loaded or shown. Each document is parsed on
// the first query that finds a non-empty text and kept for the run; a broken one is logged,
// blocks nothing and is parsed again at the next query. Main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/core/CoreServices.h"

namespace game {

class AdBlockHelper {
public:
    struct DeviceModels {
        std::string All, Banner, Inter, Rewarded;
    };
    struct DeviceBlocked {
        std::optional<DeviceModels> Admob, Applovin, AmazonAps, Odeeo, ImmersiveAds, AppOpen, AudioMob, AdInMo, PlayGap;
    };
    struct RamLimits {
        std::vector<std::string> All, Banner;
        std::optional<std::map<std::string, std::vector<std::string>>> Inter, Rewarded;
    };
    struct RamBlocked {
        std::optional<RamLimits> Admob, Applovin, AmazonAps, Odeeo, ImmersiveAds, AppOpen, AudioMob, AdInMo, PlayGap;
    };

    using JsonGetter = std::function<std::string()>;
    using LogEventAction = std::function<void(const std::string&, const std::vector<CoreServices::Parameter>&)>;

    // The two formats, as examples; nothing reads them.
    static const char* const BLOCK_DEVICE_LIST_JSON;
    static const char* const BLOCK_RAM_LIST_JSON;
    static constexpr const char* kLoggedDeviceModelKey = "isLoggedDeviceModelBefore";

    static void Init(JsonGetter deviceJsonGetter, JsonGetter ramJsonGetter, LogEventAction logFirebaseEventAction);
    static bool IsInitialized();

    // network: "admob", "applovin", "amazonaps", "odeeo", "immersiveads", "appopen", "audiomob",
    // "adinmo", "playgap" (any letter case); type: "all", "banner", "inter", "rewarded";
    // index: 0, or the 1-based index of the ad among several of its type.
    static bool IsAdTypeBlocked(const std::string& adNetwork, const std::string& adType, int adIndex);
    static bool IsAdTypeBlockedForDevice(const std::string& deviceModel, const std::string& adNetwork, const std::string& adType);
    static bool IsAdTypeBlockedForRam(int deviceRam, const std::string& adNetwork, const std::string& adType, int adIndex);

    // The parsed documents; none while the remote text is empty. A parse error is thrown.
    static const DeviceBlocked* GetDeviceBlocked();
    static const RamBlocked* GetRamBlocked();

    // Logs the device line at every call and sends "c_deviceModel" once per install.
    static void LogDeviceModelIfNotLoggedBefore();
    static bool IsLoggedDeviceModelBefore();
};

}  // namespace game
