/*
 * Plans the daily reminders and tells callers at which level counts to ask for the system's
 * permission. Start parses the configured level list into a shared vector, which
 * CheckForNotificationPermission later searches, and then builds the plan. A granted permission
 * builds the plan once more. Building begins with a cancel, so repeated calls don't pile up
 * reminders.
 */
#include "game/notifications/MyNotificationController.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Invariant.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/CoreServices.h"
#include "game/notifications/NotificationManager.h"
#include "game/officers/NotificationPrepareOfficer.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

namespace {
std::vector<int> g_levels;
engine::StaticState resetLevels{[] { g_levels.clear(); }};
}  // namespace

bool MyNotificationController::IsPermissionRequested() { return CoreServices::NotificationPermissionRequested(); }

void MyNotificationController::SetPermissionRequested(bool value) { PlayerPrefs::SetInt(KEY_PERMISSION, value ? 1 : 0); }

std::vector<int>& MyNotificationController::levelsToAskNotificationPermission() { return g_levels; }

void MyNotificationController::Awake() { Object::DontDestroyOnLoad(gameObject()); }

void MyNotificationController::Start() {
    g_levels = ParseIntList(FirebaseRemoteConfigController::noti_send_after_these_levels);
    SetAllNotifications();
    RaiseScriptIsReady();
}

std::vector<int> MyNotificationController::ParseIntList(const std::string& input) const {
    std::vector<int> out;
    size_t start = 0;
    while (true) {
        // The text "5,x,12" is cut into "5", "x" and "12" and gives {5, 12}. The last piece has no
        // comma after it, so the loop ends only once that piece is parsed.
        size_t comma = input.find(',', start);
        std::string_view piece(input.data() + start, (comma == std::string::npos ? input.size() : comma) - start);
        if (auto n = base::Invariant::ParseInt(piece)) out.push_back(*n);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void MyNotificationController::SetAllNotifications() {
    // Cancelling comes before the early returns, so a completed game or a switched-off setting
    // also clears reminders planned earlier.
    NotificationManager::CancelAllNotifications();
    if (PlayerPrefs::HasKey("game_completed")) return;
    // The player's switch holds: switched off, nothing is planned.
    if (!CoreServices::NotificationsOn()) return;
    // Without an officer the reminders are still planned, with an empty text.
    NotificationPrepareOfficer* texts = NotificationPrepareOfficer::Instance();
    for (int day = 1; day <= kReminderDays; ++day)
        ScheduleANotification(texts ? texts->DecideNotificationText(day) : std::string(), day);
}

void MyNotificationController::ScheduleANotification(const std::string& message, int day) {
    NotificationManager::ScheduleNotification(kChannel, kTitle, message, base::DateTime::Now().AddDays(day),
                                              "icon_small", "icon_large");
}

void MyNotificationController::RequestPermissionAndSetAllNotifications() {
    NotificationManager::RequestPermission([] {
        SetPermissionRequested(true);
        SetAllNotifications();
    });
}

bool MyNotificationController::CheckForNotificationPermission(int lastLevel) {
    // Until Start has filled the list it is empty and the answer is false.
    if (IsPermissionRequested()) return false;
    return std::find(g_levels.begin(), g_levels.end(), lastLevel) != g_levels.end();
}

}  // namespace game
