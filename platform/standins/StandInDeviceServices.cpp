/*
 * Imitates several small device services, each answering through a callback with a scripted
 * outcome and timing. Review requests hand out numbered tokens that a launch then names, and
 * sharing can pause the running engine until the sheet's scripted closing time. Task switching is
 * only recorded, and location lookups return whatever result the script holds.
 */
#include "platform/standins/StandInDeviceServices.h"

#include "engine/core/Engine.h"

namespace platform {

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    // An unlisted value reads as an error, so it cannot be mistaken for NoError.
    return "ErrorRequestingFlow";
}

const char* ToString(ShareResult result) {
    switch (result) {
        case ShareResult::Unknown: return "Unknown";
        case ShareResult::Shared: return "Shared";
        case ShareResult::NotShared: return "NotShared";
    }
    return "Unknown";
}

// ---- in-app review

std::shared_ptr<InAppReview> InAppReview::MakeDefault() { return std::make_shared<StandInInAppReview>(); }

void StandInInAppReview::RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) {
    Record("RequestReviewFlow");
    auto reply = request_.Take();
    std::optional<ReviewInfo> info;
    // Only a successful request gets an id, assigned at the call rather than on delivery. Success,
    // failure, success yields 1, an empty optional, then 2.
    if (reply.outcome == ReviewErrorCode::NoError) {
        std::lock_guard lock(mutex_);
        info = ReviewInfo{nextId_++};
    }
    if (done) Deliver(reply.timing, [done = std::move(done), code = reply.outcome, info] { done(code, info); });
}

void StandInInAppReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) {
    Record("LaunchReviewFlow", {std::to_string(info.id)});
    auto reply = launch_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), code = reply.outcome] { done(code); });
}

// ---- share sheet

std::shared_ptr<ShareSheet> ShareSheet::MakeDefault() { return std::make_shared<StandInShareSheet>(); }

namespace {
void SetAppPaused(bool paused) {
    // Without a current engine the call does nothing, so sharing also works where none is running.
    if (engine::Engine* e = engine::Engine::TryCurrent()) e->SetPaused(paused);
}
}  // namespace

void StandInShareSheet::Share(const ShareRequest& request, std::function<void(ShareResult, const std::string&)> done) {
    Record("Share", {request.text, request.subject, request.url, request.title});
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    auto reply = result_.Take();
    // Pausing does not depend on done: a share without a callback still pauses and resumes the
    // app.
    if (pausesApp_) {
        Deliver({}, [] { SetAppPaused(true); });
        // Takes only the delay from the reply and fixes the thread to Main, whatever thread the
        // result is scripted for. With a delay of 2 the resume is scheduled for 2 seconds, the
        // same delay as the result.
        Deliver({reply.timing.delaySeconds, CallbackThread::Main}, [] { SetAppPaused(false); });
    }
    if (done) Deliver(reply.timing, [done = std::move(done), o = reply.outcome] { done(o.result, o.target); });
}

std::vector<ShareRequest> StandInShareSheet::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// ---- native bridge

std::shared_ptr<NativeBridge> NativeBridge::MakeDefault() { return std::make_shared<StandInNativeBridge>(); }

void StandInNativeBridge::MoveTaskToBack(bool nonRoot) { Record("MoveTaskToBack", {nonRoot ? "true" : "false"}); }

// ---- IP geolocation


void StandInGeoLocation::Lookup(std::function<void(const GeoLookupResult&)> done) {
    Record("Lookup");
    auto reply = answer_.Take();
    // The status travels inside the result, so a failed lookup reaches done in the same way as a
    // successful one.
    if (done) Deliver(reply.timing, [done = std::move(done), result = reply.outcome] { done(result); });
}

// The body is parsed once, here, and later lookups deliver the parsed result.
void StandInGeoLocation::AnswerWithBody(std::string_view json, Timing timing) { answer_.Always(ParseGeoBody(json), timing); }

}  // namespace platform
