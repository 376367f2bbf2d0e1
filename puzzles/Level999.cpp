#include "puzzles/Level999.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/notifications/NotificationManager.h"

namespace game {

void Level999::Start() {
    // The notification scheduler schedules nothing while this key exists.
    PlayerPrefs::SetInt("game_completed", 1);
    NotificationManager::CancelAllNotifications();
}

}  // namespace game
