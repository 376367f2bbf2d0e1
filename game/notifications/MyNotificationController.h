#pragma once
// The game's local reminders: every start cancels the old plan and plans thirty, one a day for
// the thirty days that follow (none once the whole game is done, none while the player has
// switched notifications off); and the system's permission, asked at the level counts that
// remote configuration lists. Kept across scene loads.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/IInitializable.h"

namespace game {

class MyNotificationController : public Behaviour, public IInitializable {
public:
    static constexpr const char* KEY_PERMISSION = "notification_permission_requested";
    static constexpr const char* kChannel = "NotificationChannel.Tournament";
    static constexpr const char* kTitle = "\xF0\x9F\x9A\x80 Keep Climbing!";
    static constexpr int kReminderDays = 30;

    static bool IsPermissionRequested();
    static void SetPermissionRequested(bool value);
    static std::vector<int>& levelsToAskNotificationPermission();

    // Cancels every notification of the app, then plans the thirty reminders unless the game is
    // completed ("game_completed") or notifications are switched off ("notifications_on" 0).
    static void SetAllNotifications();
    static void ScheduleANotification(const std::string& message, int day);
    static void RequestPermissionAndSetAllNotifications();
    static bool CheckForNotificationPermission(int lastLevel);
    // The comma-separated integers of the text; pieces that are no integer are skipped.
    std::vector<int> ParseIntList(const std::string& input) const;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
