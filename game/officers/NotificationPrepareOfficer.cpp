/*
 * Chooses the reminder text by rounding the day down to a milestone and drawing a random variant,
 * through the one officer that registered itself first.
 */
#include "game/officers/NotificationPrepareOfficer.h"

#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "game/core/Strings.h"

namespace game {

namespace {
Ref<NotificationPrepareOfficer> g_officer;
engine::StaticState resetOfficer{[] { g_officer = nullptr; }};
}  // namespace

NotificationPrepareOfficer* NotificationPrepareOfficer::Instance() { return g_officer.get(); }

void NotificationPrepareOfficer::Awake() {
    if (g_officer && g_officer.get() != this) {
        Object::Destroy(this);
        return;
    }
    g_officer = this;
}

std::string NotificationPrepareOfficer::DecideNotificationText(int daysPassed) const {
    int day = daysPassed;
    // Days 1 to 6 stay as they are; above that 8 becomes 7, 19 becomes 15, 29 becomes 20 and 45
    // becomes 30.
    if (daysPassed <= 0) day = 1;
    else if (daysPassed >= 30) day = 30;
    else if (daysPassed >= 20) day = 20;
    else if (daysPassed >= 15) day = 15;
    else if (daysPassed >= 10) day = 10;
    else if (daysPassed >= 7) day = 7;
    return GetLocalizedNotificationText(day);
}

std::string NotificationPrepareOfficer::GetLocalizedNotificationText(int messageDay) const {
    int variant = Random::Range(1, 4);
    // Day 7 with variant 2 looks up "notificationDay_7_2"; a missing key gives the fixed English
    // line.
    std::string key = "notificationDay_" + std::to_string(messageDay) + "_" + std::to_string(variant);
    if (const std::string* text = Strings::TryGet(key)) return *text;
    return "Halfway there! Collect stars, aim high, and conquer the week. Go for it!";
}

}  // namespace game
