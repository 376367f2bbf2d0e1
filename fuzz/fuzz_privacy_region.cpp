// The privacy-region lookup's answer: the body read into the device's country and region, and
// the region decision the consent step takes from them.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzInput.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "platform/GeoLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto result = platform::ParseGeoBody(body);
    if (result.status == platform::GeoLookupStatus::Success) {
        fuzz::Check(result.error.empty());
        const bool custom = game::DrovikGdprUtilities::IsCustomRegion(result.info.country, result.info.region);
        fuzz::Check(!custom || result.info.country == "US");
    } else {
        fuzz::Check(result.status == platform::GeoLookupStatus::DataError && !result.error.empty());
        fuzz::Check(result.info == platform::GeoInfo{});
    }
    return 0;
}
