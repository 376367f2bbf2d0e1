#pragma once
// Where the device is, from an IP-geolocation lookup: a GET that answers a JSON object about the
// caller's own address.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct GeoInfo {
    std::string ip{};
    std::string country{};  // ISO code, such as "US"
    std::string region{};   // such as "California"
    std::string city{};
    std::string timezone{};
    bool operator==(const GeoInfo&) const = default;
};

enum class GeoLookupStatus {
    Success,
    ConnectionError,  // no answer
    ProtocolError,    // an HTTP error status
    DataError         // an answer that is no such JSON object
};

struct GeoLookupResult {
    GeoLookupStatus status = GeoLookupStatus::ConnectionError;
    std::string error{};  // the request's error text, or what was wrong with the body
    GeoInfo info{};       // fields the body lacks are empty
};

// Reads a lookup body: a JSON object whose string members name the fields above (others are
// ignored). Anything else is a DataError.
GeoLookupResult ParseGeoBody(std::string_view body);

class GeoLocation {
public:
    virtual ~GeoLocation() = default;
    virtual void Lookup(std::function<void(const GeoLookupResult&)> done) = 0;

    static std::shared_ptr<GeoLocation> MakeDefault();
};

}  // namespace platform
