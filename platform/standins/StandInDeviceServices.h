#pragma once
// The small device services in-process: in-app review (prepares and launches without error),
// the share sheet (the app pauses while it is open; the result is Unknown, as Android mostly
// reports), the native bridge (recorded only) and the IP-geolocation lookup (scripted answer;
// offline it fails with a connection error).
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Delivery.h"
#include "platform/GeoLocation.h"
#include "platform/InAppReview.h"
#include "platform/NativeBridge.h"
#include "platform/ShareSheet.h"
#include "platform/StandIn.h"

namespace platform {

class StandInInAppReview final : public InAppReview, public StandIn {
public:
    using Interface = InAppReview;

    void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override;

    Script<ReviewErrorCode>& requestScript() { return request_; }
    Script<ReviewErrorCode>& launchScript() { return launch_; }

private:
    std::mutex mutex_;
    int nextId_ = 1;
    Script<ReviewErrorCode> request_{ReviewErrorCode::NoError};
    Script<ReviewErrorCode> launch_{ReviewErrorCode::NoError};
};

struct ShareOutcome {
    ShareResult result = ShareResult::Unknown;
    std::string target{};
};

class StandInShareSheet final : public ShareSheet, public StandIn {
public:
    using Interface = ShareSheet;

    void Share(const ShareRequest& request, std::function<void(ShareResult, const std::string& target)> done) override;

    // The result, and when the sheet closes (the app resumes then).
    Script<ShareOutcome>& resultScript() { return result_; }
    // Off: the app does not pause while the sheet is open.
    void SetPausesApp(bool pauses) { pausesApp_ = pauses; }
    std::vector<ShareRequest> requests() const;

private:
    mutable std::mutex mutex_;
    std::vector<ShareRequest> requests_{};
    Script<ShareOutcome> result_{ShareOutcome{}};
    bool pausesApp_ = true;
};

class StandInNativeBridge final : public NativeBridge, public StandIn {
public:
    using Interface = NativeBridge;
    void MoveTaskToBack(bool nonRoot) override;
};

class StandInGeoLocation final : public GeoLocation, public StandIn {
public:
    using Interface = GeoLocation;
    static constexpr const char* kOfflineError = "Cannot resolve destination host";

    void Lookup(std::function<void(const GeoLookupResult&)> done) override;

    Script<GeoLookupResult>& answerScript() { return answer_; }
    // Answers every lookup with this body, read as the real service's answer would be.
    void AnswerWithBody(std::string_view json, Timing timing = {});

private:
    Script<GeoLookupResult> answer_{GeoLookupResult{GeoLookupStatus::ConnectionError, kOfflineError, {}}};
};

}  // namespace platform
