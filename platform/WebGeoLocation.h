#pragma once
// The IP-geolocation lookup over the engine's web requests: a GET of the service's address with
// "Accept: application/json", followed frame by frame; the answer is read by ParseGeoBody and
// handed to the caller on the main thread.
//
// The address is configuration. The default binding has none and so answers every lookup with a
// ConnectionError, as a phone without network would; the app binds a WebGeoLocation with the
// service's address when it has one.
#include <string>

#include "platform/GeoLocation.h"

namespace platform {

class WebGeoLocation final : public GeoLocation {
public:
    using Interface = GeoLocation;
    static constexpr const char* kNoAddressError = "No IP-geolocation address is configured";

    static constexpr float kTimeoutSeconds = 10.0f;
    explicit WebGeoLocation(std::string address = {}) : address_(std::move(address)) {}
    void Lookup(std::function<void(const GeoLookupResult&)> done) override;

private:
    std::string address_;
};

}  // namespace platform
