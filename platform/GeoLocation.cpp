/*
 * Turns the body of a geolocation answer into a GeoLookupResult, reporting malformed JSON through
 * the status rather than an exception.
 */
#include "platform/GeoLocation.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace platform {

GeoLookupResult ParseGeoBody(std::string_view body) {
    GeoLookupResult result;
    nlohmann::json json;
    try {
        json = base::Json::Parse(body);
    } catch (const nlohmann::json::exception& e) {
        result.status = GeoLookupStatus::DataError;
        result.error = e.what();
        return result;
    }
    if (!json.is_object()) {
        result.status = GeoLookupStatus::DataError;
        result.error = "the answer is not a JSON object";
        return result;
    }
    // A missing or non-string member becomes empty instead of throwing: {"country":"US","city":5}
    // still succeeds, with country "US" and an empty city.
    auto field = [&](const char* name) -> std::string {
        auto it = json.find(name);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    result.status = GeoLookupStatus::Success;
    // Filled by position, so the order must match GeoInfo's members.
    result.info = {field("ip"), field("country"), field("region"), field("city"), field("timezone")};
    return result;
}

}  // namespace platform
