/*
 * Looks in the saved settings for the device id and the attribution, asks the attribution service
 * only when they are missing, and saves what it fetched. The service's callbacks are wrapped as
 * tasks, so the lookups can be awaited step by step. A missing attribution or a failure to get it
 * comes back as fixed names that are not saved, so a later call asks again.
 */
#include "game/backend/AdjustHelper.h"

#include <functional>
#include <optional>

#include "base/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/attribution/AdjustController.h"
#include "game/backend/DrovikUtil.h"
#include "game/backend/Failure.h"
#include "platform/Attribution.h"
#include "platform/Services.h"

namespace game {

namespace {

// These three serve both for a setting that is missing and for an answer without a record.
constexpr const char* kUnknownNetwork = "DrovikUnknownNetwork";
constexpr const char* kUnknownCampaign = "DrovikUnknownCampaign";
constexpr const char* kUnknownTrackerName = "DrovikUnknownTrackerName";

platform::Attribution& AttributionPlatform() { return platform::Services::Get<platform::Attribution>(); }

void SetAdjustAdId(const std::string& value) { PlayerPrefs::SetString(AdjustHelper::AdjustAdIdPpKey, value); }
// The network key alone marks the attribution as cached; a missing campaign or tracker name then
// reads as its unknown name.
bool HasNetworkInfo() { return PlayerPrefs::HasKey(AdjustHelper::AdjustPpKeyNetwork); }
std::string NetworkInfo() { return PlayerPrefs::GetString(AdjustHelper::AdjustPpKeyNetwork, kUnknownNetwork); }
std::string CampaignInfo() { return PlayerPrefs::GetString(AdjustHelper::AdjustPpKeyCampaign, kUnknownCampaign); }
std::string TrackerNameInfo() { return PlayerPrefs::GetString(AdjustHelper::AdjustPpKeyTrackerName, kUnknownTrackerName); }

// The lambda starts the query and hands the service the completion callback; the task ends when
// that callback is called. The next two functions work alike.
base::Task<std::optional<std::string>> GetAdjustIdAsync() {
    return DrovikUtil::ConvertToTaskOnMainThread<std::optional<std::string>>(
        [](std::function<void(std::optional<std::string>)> done) { AttributionPlatform().GetAdid(std::move(done)); });
}

base::Task<std::optional<std::string>> GetGoogleAdIdAsync() {
    return DrovikUtil::ConvertToTaskOnMainThread<std::optional<std::string>>(
        [](std::function<void(std::optional<std::string>)> done) { AttributionPlatform().GetGoogleAdId(std::move(done)); });
}

base::Task<std::optional<platform::AttributionRecord>> GetAttributionAsync() {
    return DrovikUtil::ConvertToTaskOnMainThread<std::optional<platform::AttributionRecord>>(
        [](std::function<void(std::optional<platform::AttributionRecord>)> done) { AttributionPlatform().GetAttribution(std::move(done)); });
}

}  // namespace

std::string AdjustHelper::AdjustAdId() { return PlayerPrefs::GetString(AdjustAdIdPpKey, ""); }
std::string AdjustHelper::AdjustIdfv() { return PlayerPrefs::GetString(AdjustIdfvPpKey, ""); }

// If two queries come back empty and the third brings an id, the loop has waited twice, 4 s in
// all. Ten empty answers cost 20 s of waiting and end in an error line and an empty text.
base::Task<std::string> AdjustHelper::GetCachedOrFetchAdjustIdAsync() {
    if (std::string cached = AdjustAdId(); !cached.empty()) co_return cached;
    std::string adId;
    int retries = 0;
    while (adId.empty() && retries < kAdIdQueries) {
        adId = (co_await GetAdjustIdAsync()).value_or("");
        if (adId.empty()) {
            co_await base::Delay(kAdIdRetryMs);
            ++retries;
        }
    }
    if (adId.empty()) {
        base::Log::Error("AdjustAdId could not be retrieved after retries.");
        co_return std::string();
    }
    // Only a non-empty id gets here, so a failed round is never cached and the next call queries
    // again.
    SetAdjustAdId(adId);
    co_return adId;
}

base::Task<std::string> AdjustHelper::GetVendorIdAsync() {
    // A device without an advertising id still logs in: the backend takes the empty text.
    co_return (co_await GetGoogleAdIdAsync()).value_or("");
}

// Already complete when returned; neither the settings nor the service is asked.
base::Task<std::string> AdjustHelper::GetCachedOrFetchAdjustIdfvAsync() { return base::Task<std::string>::FromResult(""); }

// Each return gives three entries in the same order, so a caller can index the result without
// checking its size.
base::Task<std::vector<std::string>> AdjustHelper::GetNetworkInfos() {
    std::exception_ptr failure;
    try {
        if (HasNetworkInfo()) co_return std::vector<std::string>{NetworkInfo(), CampaignInfo(), TrackerNameInfo()};
        const std::optional<platform::AttributionRecord> record = co_await GetAttributionAsync();
        // Returned without saving, since the service may have the attribution by a later call.
        if (!record) co_return std::vector<std::string>{kUnknownNetwork, kUnknownCampaign, kUnknownTrackerName};
        // The network is cleaned before it is saved, so cached and fresh answers read the same;
        // the other two are kept as they came.
        std::vector<std::string> infos{record->network.empty() ? std::string() : AdjustController::CleanNetworkName(record->network),
                                       record->campaign, record->trackerName};
        PlayerPrefs::SetString(AdjustPpKeyNetwork, infos[0]);
        PlayerPrefs::SetString(AdjustPpKeyCampaign, infos[1]);
        PlayerPrefs::SetString(AdjustPpKeyTrackerName, infos[2]);
        co_return infos;
    } catch (...) {
        // Failures are kept and turned into the error names below, which a caller can tell apart
        // from the unknown ones.
        failure = std::current_exception();
    }
    base::Log::Error("GetNetworkInfos exception : " + MessageOf(failure));
    co_return std::vector<std::string>{"DrovikErrorNetwork", "DrovikErrorCampaign", "DrovikErrorTrackerName"};
}

}  // namespace game
