/*
 * Plays the two bidding services in memory: one hands out ad requests that answer with scripted
 * bids, the other answers insight requests with scripted floor prices. Calls are written to the
 * journal, and answers go through Deliver with the timing their script gives. State that answers
 * or tests read from other threads is guarded by a mutex on the Amazon side.
 */
#include "platform/standins/StandInAdBidding.h"

#include "base/Invariant.h"

namespace platform {

std::shared_ptr<AmazonAds> AmazonAds::MakeDefault() { return std::make_shared<StandInAmazonAds>(); }
std::shared_ptr<NeftaService> NeftaService::MakeDefault() { return std::make_shared<StandInNefta>(); }

class StandInAmazonAds::Request final : public AmazonAdRequest, public std::enable_shared_from_this<Request> {
public:
    Request(std::shared_ptr<StandInAmazonAds> owner, std::string slotId) : owner_(std::move(owner)), slotId_(std::move(slotId)) {}
    void LoadAd() override {
        // Writes straight to the journal instead of through StandIn::Record, so failures set with
        // FailCalls don't apply here; a failed load is scripted as a bid outcome.
        owner_->journal().Record("LoadAd", {slotId_});
        auto reply = owner_->bids_.Take();
        // Keeps the request alive until the answer arrives, even if the caller has let go of it.
        auto self = shared_from_this();
        Deliver(reply.timing, [self, outcome = reply.outcome] {
            // An error takes precedence over the bid info. The handlers are looked up at delivery,
            // so one assigned after LoadAd but before the answer is still called.
            if (outcome.error) {
                if (self->onFailure) self->onFailure(*outcome.error);
            } else if (self->onSuccess) {
                self->onSuccess(AmazonAdResponse{self->slotId_, outcome.bidInfo});
            }
        });
    }
    void DestroyFetchManager() override { owner_->journal().Record("DestroyFetchManager", {slotId_}); }

private:
    std::shared_ptr<StandInAmazonAds> owner_;
    std::string slotId_;
};

void StandInAmazonAds::Initialize(const std::string& appId) {
    Record("Initialize", {appId});
    {
        // Held only for the assignment: the delivered callback locks the same mutex, which is not
        // recursive.
        std::lock_guard lock(mutex_);
        appId_ = appId;
    }
    // A negative delay means the service never starts, so IsInitialized stays false. A delay of 0
    // still starts it through Deliver.
    if (startDelay_ < 0.0f) return;
    auto self = SelfAs(this);
    Deliver({startDelay_, CallbackThread::Main}, [self] {
        std::lock_guard lock(self->mutex_);
        self->started_ = true;
    });
}

void StandInAmazonAds::SetMRAIDPolicy(AmazonMraidPolicy policy) {
    // Any policy other than Custom is journaled as "Default".
    Record("SetMRAIDPolicy", {policy == AmazonMraidPolicy::Custom ? "Custom" : "Default"});
}

void StandInAmazonAds::SetAdNetworkInfo(AmazonMediationNetwork network) {
    Record("SetAdNetworkInfo", {network == AmazonMediationNetwork::Max ? "Max" : (network == AmazonMediationNetwork::AdMob ? "AdMob" : "Other")});
}

void StandInAmazonAds::SetMRAIDSupportedVersions(const std::vector<std::string>& versions) {
    // Each version becomes an argument of its own in the journal entry.
    Record("SetMRAIDSupportedVersions", versions);
}

bool StandInAmazonAds::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void StandInAmazonAds::EnableTesting(bool enabled) {
    // Recorded before the flag changes, so a call scripted to throw leaves the old setting in
    // place.
    Record("EnableTesting", {enabled ? "true" : "false"});
    std::lock_guard lock(mutex_);
    testing_ = enabled;
}

void StandInAmazonAds::EnableLogging(bool enabled) {
    Record("EnableLogging", {enabled ? "true" : "false"});
    std::lock_guard lock(mutex_);
    logging_ = enabled;
}

std::shared_ptr<AmazonAdRequest> StandInAmazonAds::CreateBannerRequest(int width, int height, const std::string& slotId) {
    Record("CreateBannerRequest", {std::to_string(width), std::to_string(height), slotId});
    return std::make_shared<Request>(SelfAs(this), slotId);
}

std::shared_ptr<AmazonAdRequest> StandInAmazonAds::CreateVideoRequest(int width, int height, const std::string& slotId) {
    Record("CreateVideoRequest", {std::to_string(width), std::to_string(height), slotId});
    // Same request type as for banners, so both kinds draw their bids from one script in the order
    // they are loaded.
    return std::make_shared<Request>(SelfAs(this), slotId);
}

std::string StandInAmazonAds::appId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}
bool StandInAmazonAds::testing() const {
    std::lock_guard lock(mutex_);
    return testing_;
}
bool StandInAmazonAds::logging() const {
    std::lock_guard lock(mutex_);
    return logging_;
}

namespace {
const char* KindName(NeftaAdKind kind) { return kind == NeftaAdKind::Interstitial ? "Interstitial" : "Rewarded"; }
}  // namespace

void StandInNefta::EnableLogging(bool enabled) { Record("EnableLogging", {enabled ? "true" : "false"}); }

void StandInNefta::Init(const std::string& appId, bool sendAdEvents, bool simulateInEditor) {
    Record("Init", {appId, sendAdEvents ? "true" : "false", simulateInEditor ? "true" : "false"});
}

// The time-out is only journaled; when the answer comes is decided by the script. A missing
// previous insight is recorded as an empty id.
void StandInNefta::GetInsights(NeftaAdKind kind, std::optional<NeftaAdInsight> previous,
                               std::function<void(NeftaInsights)> callback, int timeoutSeconds) {
    Record("GetInsights", {KindName(kind), previous ? previous->id : "", std::to_string(timeoutSeconds)});
    auto reply = floors_.Take();
    // The number goes up on every request, with or without a floor. If the counter stands at 4 and
    // this reply has no floor, "insight-5" is used up and the next request gets "insight-6".
    const std::string id = "insight-" + std::to_string(++insights_);
    Deliver(reply.timing, [kind, id, floor = reply.outcome, callback = std::move(callback)] {
        NeftaInsights insights;
        // Only the requested kind is filled in. With no floor both stay empty, yet the callback
        // still runs, so the caller always hears back once the answer is delivered.
        if (floor) {
            NeftaAdInsight insight{kind, *floor, id};
            if (kind == NeftaAdKind::Interstitial) insights.interstitial = insight;
            else insights.rewarded = insight;
        }
        if (callback) callback(insights);
    });
}

void StandInNefta::OnExternalMediationRequest(NeftaAdKind kind, const std::string& adUnitId,
                                              std::optional<NeftaAdInsight> insight, double floor) {
    Record("OnExternalMediationRequest",
           {KindName(kind), adUnitId, insight ? insight->id : "", base::Invariant::ToString(floor)});
}

void StandInNefta::OnExternalMediationRequestLoaded(const MaxAdInfo& adInfo) {
    // Of the ad info only the ad unit is kept, which is enough to match a load to its request.
    Record("OnExternalMediationRequestLoaded", {adInfo.adUnitIdentifier});
}

void StandInNefta::OnExternalMediationRequestFailed(const std::string& adUnitId, const MaxErrorInfo& error) {
    Record("OnExternalMediationRequestFailed", {adUnitId, error.message});
}

}  // namespace platform
