#pragma once
// The device's backend identifiers from the attribution service: its device id (the backend's
// device id, retried until known), the Google advertising id (the vendor ad id) and the install's
// attribution (network, campaign, tracker name). The device id and the attribution are cached in
// the settings store, so later starts answer at once.
#include <string>
#include <vector>

#include "base/Task.h"

namespace game {

class AdjustHelper {
public:
    static constexpr const char* AdjustAdIdPpKey = "AdjustAdId";
    static constexpr const char* AdjustIdfvPpKey = "AdjustIDFV";
    static constexpr const char* AdjustPpKeyNetwork = "Adj_Network_Info";
    static constexpr const char* AdjustPpKeyCampaign = "Adj_Campaign_Info";
    static constexpr const char* AdjustPpKeyTrackerName = "Adj_TrackerName_Info";

    // Queries of the device id: at most this many, each empty answer followed by this wait.
    static constexpr int kAdIdQueries = 10;
    static constexpr int kAdIdRetryMs = 2000;

    AdjustHelper() = delete;

    static std::string AdjustAdId();
    static std::string AdjustIdfv();

    // The cached device id, or one fetched with retries; empty when it cannot be had.
    static base::Task<std::string> GetCachedOrFetchAdjustIdAsync();
    // The advertising id, asked anew each time; empty when the device has none.
    static base::Task<std::string> GetVendorIdAsync();
    // Empty on this platform.
    static base::Task<std::string> GetCachedOrFetchAdjustIdfvAsync();
    // Network, campaign, tracker name.
    static base::Task<std::vector<std::string>> GetNetworkInfos();
};

}  // namespace game
