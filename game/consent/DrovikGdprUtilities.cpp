/*
 * Answers the region question from the flag of this run, then the settings store, then a network
 * lookup, and the country question from the store and the lookup. A successful lookup fills the
 * flag and the store; a network failure sets just the flag, to false; any other failure is logged
 * and leaves the flag as it was. The synchronous getter reads the flag alone, so an asynchronous
 * call has to come first.
 */
#include "game/consent/DrovikGdprUtilities.h"

#include <stdexcept>

#include "base/Cancellation.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/GeoLocation.h"
#include "platform/Services.h"

namespace game {

namespace {

using engine::PlayerPrefs;
using platform::GeoLookupResult;
using platform::GeoLookupStatus;

// Empty means unknown, which the getters treat differently from a known false.
std::optional<bool> s_isCustomGdprRegion;
base::Event<std::string> s_onGetCountryInfo;
const engine::StaticState kResetDrovikGdprUtilities{[] {
    s_isCustomGdprRegion.reset();
    s_onGetCountryInfo.RemoveAllListeners();
}};

// The answer may come on the service's own thread: it is handed to the main thread first. The
// first of the answer and the time-out wins; a late answer is dropped.
base::Task<GeoLookupResult> LookupWithTimeout() {
    base::TaskCompletionSource<GeoLookupResult> source;
    base::Task<GeoLookupResult> task = source.Task();
    // The timer is not cancelled when the answer comes first; it still fires, and its TrySetResult
    // then changes nothing.
    base::MainQueue::Instance().PostAfter(DrovikGdprUtilities::kLookupTimeoutSeconds, [source]() mutable {
        source.TrySetResult({GeoLookupStatus::ConnectionError, "The IP-geolocation lookup timed out after 10 s.", {}});
    });
    platform::Services::Get<platform::GeoLocation>().Lookup([source](const GeoLookupResult& result) {
        ThreadDispatcher::AddAction([source, result]() mutable { source.TrySetResult(result); });
    });
    return task;
}

}  // namespace

base::Event<std::string>& DrovikGdprUtilities::OnGetCountryInfo() { return s_onGetCountryInfo; }

bool DrovikGdprUtilities::IsCustomRegion(std::string_view country, std::string_view region) {
    // For example "US" with "Virginia" is true, while "US" with "Texas" or "california" is false.
    return country == "US" && (region == "California" || region == "Virginia");
}

bool DrovikGdprUtilities::IsCustomGdprRegion() {
    if (s_isCustomGdprRegion) return *s_isCustomGdprRegion;
    base::Log::Error("If You see this log then you should control the codes");
    return false;
}

base::Task<> DrovikGdprUtilities::SetCustomGdprRegionAsync() {
    try {
        GeoLookupResult result = co_await LookupWithTimeout();
        if (result.status == GeoLookupStatus::ConnectionError || result.status == GeoLookupStatus::ProtocolError) {
            base::Log::Warning("Request Error: " + result.error);
            s_isCustomGdprRegion = false;
            co_return;
        }
        // Goes to the handler below, so a status other than success or the two network errors is
        // logged and does not reach the caller as an exception.
        if (result.status != GeoLookupStatus::Success) throw std::runtime_error(result.error);
        const bool custom = IsCustomRegion(result.info.country, result.info.region);
        // Flag and store are both set before the event is raised, so a listener that asks for
        // either gets the new values.
        s_isCustomGdprRegion = custom;
        PlayerPrefs::SetInt(IsCustomGdprRegionKey, custom ? 1 : 0);
        PlayerPrefs::SetString(CountryCodeKey, result.info.country);
        PlayerPrefs::Save();
        s_onGetCountryInfo.Invoke(result.info.country);
    } catch (const base::OperationCanceledError&) {
        throw;  // the run ended while waiting
    } catch (const std::exception& e) {
        base::Log::Error(std::string("Exception : ") + e.what());
    }
}

base::Task<bool> DrovikGdprUtilities::IsCustomGdprRegionAsync() {
    if (s_isCustomGdprRegion) co_return *s_isCustomGdprRegion;
    // The lookup writes 0 or 1, so -1 can stand for a key that was never stored.
    const int stored = PlayerPrefs::GetInt(IsCustomGdprRegionKey, -1);
    if (stored != -1) {
        s_isCustomGdprRegion = stored == 1;
        co_return *s_isCustomGdprRegion;
    }
    co_await SetCustomGdprRegionAsync();
    // A network failure does not end here, since it has set the flag to false; this is reached
    // when the lookup's own handler logged an exception.
    if (!s_isCustomGdprRegion) throw std::runtime_error("The privacy region is unknown: the lookup's answer could not be read");
    co_return *s_isCustomGdprRegion;
}

base::Task<std::string> DrovikGdprUtilities::GetCountryCodeAsync() {
    // The flag of this run plays no part here, so while no code is stored each call starts another
    // lookup.
    std::string code = PlayerPrefs::GetString(CountryCodeKey, "");
    if (!code.empty()) co_return code;
    co_await SetCustomGdprRegionAsync();
    co_return PlayerPrefs::GetString(CountryCodeKey, "");
}

}  // namespace game
