/*
 * Plays the achievements service in memory, with scripted outcomes and timings. Each call is
 * recorded first, and one scripted to throw ends there: it takes no reply, changes no state and
 * never calls done. Otherwise a reply is taken, any progress is stored at once, and done is
 * delivered with the reply's timing.
 */
#include "platform/standins/StandInAchievements.h"

#include "base/Invariant.h"

namespace platform {

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    return "InternalError";
}

std::shared_ptr<PlatformAchievements> PlatformAchievements::MakeDefault() {
    return std::make_shared<StandInAchievements>();
}

void StandInAchievements::SetDebugLogEnabled(bool enabled) { Record("SetDebugLogEnabled", {enabled ? "true" : "false"}); }

void StandInAchievements::Activate() { Record("Activate"); }

void StandInAchievements::Authenticate(std::function<void(SignInStatus)> done) {
    Record("Authenticate");
    auto reply = signIn_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), status = reply.outcome] { done(status); });
}

void StandInAchievements::ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) {
    Record("ReportProgress", {id, base::Invariant::ToString(percent)});
    auto reply = report_.Take();
    // The new value is visible through progress() before a delayed done runs. The lock ends with
    // this block, so done may itself call progress().
    if (reply.outcome) {
        std::lock_guard lock(mutex_);
        // The last report wins, even a lower one: 50 and then 30 leaves 30.
        progress_[id] = percent;
    }
    if (done) Deliver(reply.timing, [done = std::move(done), ok = reply.outcome] { done(ok); });
}

void StandInAchievements::Increment(const std::string& id, int steps, std::function<void(bool)> done) {
    Record("Increment", {id, base::Invariant::ToString(steps)});
    // Draws on the same script as ReportProgress, so mixed calls use up its replies in call order.
    auto reply = report_.Take();
    if (reply.outcome) {
        std::lock_guard lock(mutex_);
        // A new id starts from 0, and a failed increment adds nothing.
        increments_[id] += steps;
    }
    if (done) Deliver(reply.timing, [done = std::move(done), ok = reply.outcome] { done(ok); });
}

void StandInAchievements::ShowAchievementsUI() { Record("ShowAchievementsUI"); }

std::map<std::string, double> StandInAchievements::progress() const {
    // The map is copied under the lock, so the caller holds a snapshot that later reports don't
    // change.
    std::lock_guard lock(mutex_);
    return progress_;
}

std::map<std::string, int> StandInAchievements::increments() const {
    std::lock_guard lock(mutex_);
    return increments_;
}

}  // namespace platform
