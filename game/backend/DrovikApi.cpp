#include "game/backend/DrovikApi.h"

#include "base/Log.h"

namespace game {

bool AuthService::IsAuthenticated() { return false; }

base::Task<> ProgressService::SendLevelCompleteEventAsync(int) {
    if (!AuthService::IsAuthenticated())
        base::Log::Warning("Cannot run SendLevelCompleteEventAsync. Authentication is not completed.");
    return base::Task<>::CompletedTask();
}

::game::ProgressService* DrovikApi::ProgressService() {
    static ::game::ProgressService service;
    return &service;
}

}  // namespace game
