/*
 * Declares an abstract service whose outcomes come back through callbacks, so a caller can't read
 * a result from the call's return.
 */
#pragma once
// Platform achievements: sign-in, progress reports (100 unlocks), increments and the
// platform's achievements screen.
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class SignInStatus { Success, InternalError, Canceled };
const char* ToString(SignInStatus status);

class PlatformAchievements {
public:
    virtual ~PlatformAchievements() = default;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    // States the progress reached so far, not an amount to add to it.
    virtual void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> done) = 0;
    // Steps add up over calls: 2 and then 3 make 5 in the in-process implementation.
    virtual void Increment(const std::string& id, int steps, std::function<void(bool success)> done) = 0;
    virtual void ShowAchievementsUI() = 0;

    static std::shared_ptr<PlatformAchievements> MakeDefault();
};

}  // namespace platform
