#pragma once
// The backend session facade: the services the game reaches the backend through. Until a login
// has succeeded every service answers at once with a warning.
#include "base/Task.h"
#include "game/core/ILevelProgressReporter.h"

namespace game {

class AuthService {
public:
    // False until the login client holds a token, then true for the run.
    static bool IsAuthenticated();
};

class ProgressService : public ILevelProgressReporter {
public:
    // One progress record for a level won (the global passed-level counter); returns at once.
    base::Task<> SendLevelCompleteEventAsync(int level);
    void ReportLevelComplete(int level) override { (void)SendLevelCompleteEventAsync(level); }
};

class DrovikApi {
public:
    static ::game::ProgressService* ProgressService();
};

}  // namespace game
