#pragma once
// Platform achievements in-process: sign-in succeeds, reports and increments succeed and are
// kept (scriptable); the achievements screen is only recorded.
#include <map>
#include <mutex>
#include <string>

#include "platform/Delivery.h"
#include "platform/PlatformAchievements.h"
#include "platform/StandIn.h"

namespace platform {

class StandInAchievements final : public PlatformAchievements, public StandIn {
public:
    using Interface = PlatformAchievements;

    void SetDebugLogEnabled(bool enabled) override;
    void Activate() override;
    void Authenticate(std::function<void(SignInStatus)> done) override;
    void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> done) override;
    void Increment(const std::string& id, int steps, std::function<void(bool success)> done) override;
    void ShowAchievementsUI() override;

    Script<SignInStatus>& signInScript() { return signIn_; }
    // Whether reports and increments succeed.
    Script<bool>& reportScript() { return report_; }

    // Progress per id as last reported (percent), and the summed increments.
    std::map<std::string, double> progress() const;
    std::map<std::string, int> increments() const;

private:
    mutable std::mutex mutex_;
    Script<SignInStatus> signIn_{SignInStatus::Success};
    Script<bool> report_{true};
    std::map<std::string, double> progress_;
    std::map<std::string, int> increments_;
};

}  // namespace platform
