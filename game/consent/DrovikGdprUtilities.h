#pragma once
// Where the device is, for the consent step and the engagement analytics: once per install an
// IP-geolocation lookup tells whether the device is in a custom privacy region (a US state with
// its own privacy law) and which country it is in; both answers are kept in the settings store.
// Main thread.
//
// A lookup that has not answered after kLookupTimeoutSeconds of real time counts as failed, like
// one without network: not a custom region for this run, nothing stored, asked again next run.
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Task.h"

namespace game {

class DrovikGdprUtilities {
public:
    static constexpr const char* IsCustomGdprRegionKey = "com.drovik.isCustomGdprRegion";
    static constexpr const char* CountryCodeKey = "com.drovik.countryCode";
    // The lookup service; the app binds platform::WebGeoLocation with this address.
    static constexpr const char* kIpGeolocationAddress = "https://ipinfo.io/json";
    static constexpr double kLookupTimeoutSeconds = 10.0;

    // The region flag as known in this run; while unknown an error is logged and false returned.
    static bool IsCustomGdprRegion();
    // The flag from this run, else from the store, else from a lookup. Fails when the lookup's
    // answer could not be read (the flag stays unknown).
    static base::Task<bool> IsCustomGdprRegionAsync();
    // The stored country code, after a lookup when none is stored (still empty when it failed).
    static base::Task<std::string> GetCountryCodeAsync();
    // Raised with the country code after each successful lookup.
    static base::Event<std::string>& OnGetCountryInfo();

    // The lookup itself: stores the flag and the country code and flushes the store.
    static base::Task<> SetCustomGdprRegionAsync();
    // California and Virginia have their own privacy rules (exact, case-sensitive names).
    static bool IsCustomRegion(std::string_view country, std::string_view region);
};

}  // namespace game
