/*
 * Runs geolocation lookups as web requests that an engine system polls until they finish. Lookup
 * sends the request and hands it to the system together with the callback. The system then turns
 * each finished request into a result and calls back from its PreUpdate. Nothing pending refers to
 * the WebGeoLocation, so it may be rebound while a lookup is under way.
 */
#include "platform/WebGeoLocation.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"
#include "platform/Delivery.h"

namespace platform {

namespace {

struct PendingLookup {
    engine::WebRequest request;
    std::function<void(const GeoLookupResult&)> done;
};

GeoLookupResult ResultOf(const engine::WebRequest& request) {
    switch (request.result()) {
        case engine::WebRequestResult::Success:
            return ParseGeoBody(request.downloadHandler().text());
        case engine::WebRequestResult::ProtocolError:
            return {GeoLookupStatus::ProtocolError, request.error(), {}};
        case engine::WebRequestResult::DataProcessingError:
            return {GeoLookupStatus::DataError, request.error(), {}};
        // Any other result, a plain connection failure included, is reported as a ConnectionError.
        default:
            return {GeoLookupStatus::ConnectionError, request.error(), {}};
    }
}

// Follows the running lookups once per frame and answers the finished ones.
class GeoLookupSystem final : public engine::EngineSystem {
public:
    explicit GeoLookupSystem(engine::Engine&) {}

    void Add(PendingLookup lookup) { pending_.push_back(std::make_unique<PendingLookup>(std::move(lookup))); }

    void PreUpdate() override {
        // Finished lookups leave pending_ before any callback runs, because a callback may start
        // another Lookup, and its Add would change the vector in the middle of the erase_if.
        std::vector<std::unique_ptr<PendingLookup>> finished;
        std::erase_if(pending_, [&](std::unique_ptr<PendingLookup>& p) {
            if (!p->request.isDone()) return false;
            finished.push_back(std::move(p));
            return true;
        });
        for (auto& f : finished) {
            const GeoLookupResult result = ResultOf(f->request);
            // Catches per callback, so one that throws a std::exception does not keep the other
            // finished lookups from their answers.
            try {
                if (f->done) f->done(result);
            } catch (const std::exception& e) {
                base::Log::Exception(e, "IP-geolocation lookup");
            }
        }
    }

private:
    std::vector<std::unique_ptr<PendingLookup>> pending_;
};

}  // namespace

void WebGeoLocation::Lookup(std::function<void(const GeoLookupResult&)> done) {
    if (address_.empty()) {
        // Without an address nothing is sent; the error goes out through Deliver with default
        // timing.
        if (done) Deliver({}, [done = std::move(done)] { done({GeoLookupStatus::ConnectionError, kNoAddressError, {}}); });
        return;
    }
    auto request = engine::WebRequest::Get(address_);
    // The header and the time-out have to be set before SendWebRequest starts the request.
    request.SetRequestHeader("Accept", "application/json");
    // A lookup that has not answered in time is a failed one (and the request ends with it).
    request.timeout = kTimeoutSeconds;
    request.SendWebRequest();
    // The system takes over the request and keeps it alive after this function returns. An empty
    // done is accepted: the request still runs and its answer is dropped.
    engine::Engine::Current().GetSystem<GeoLookupSystem>().Add({std::move(request), std::move(done)});
}

std::shared_ptr<GeoLocation> GeoLocation::MakeDefault() { return std::make_shared<WebGeoLocation>(); }

}  // namespace platform
