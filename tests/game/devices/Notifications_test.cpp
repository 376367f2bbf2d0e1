// The local-notification manager over the notification stand-in: the permission routine, the
// channel, one-off sends and the re-send with repeats once permission has just been granted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/notifications/NotificationManager.h"
#include "platform/Services.h"
#include "platform/standins/StandInLocalNotifications.h"
#include "testkit/GameHarness.h"

using game::NotificationManager;
using platform::CallbackThread;
using platform::NotificationPermission;
using testing::ElementsAre;

namespace {

class NotificationsTest : public testing::Test {
protected:
    testkit::GameHarness h;
    platform::StandInLocalNotifications& device = platform::Services::Install<platform::StandInLocalNotifications>();
    int granted = 0;

    // Plans one notification with a daily repeat and one without, both on the same channel. The
    // re-send test can then tell whether the repeat is kept apart and whether the channel is
    // registered once or once per notification.
    void PlanTwo() {
        const auto tomorrow = base::DateTime::Today().AddDays(1);
        NotificationManager::ScheduleNotification("daily", "Title 1", "Text 1", tomorrow, "icon_0", "icon_1",
                                                  base::TimeSpan::FromDays(1));
        NotificationManager::ScheduleNotification("daily", "Title 2", "Text 2", tomorrow.AddDays(1));
    }
};

// Only a permission that was never asked for can still be requested. A pending request counts as
// Denied, the same as the two real refusals, so callers do not ask a second time.
TEST_F(NotificationsTest, PermissionStatesMapOntoThreeAnswers) {
    const std::pair<NotificationPermission, NotificationManager::PermissionState> table[] = {
        {NotificationPermission::Allowed, NotificationManager::PermissionState::Granted},
        {NotificationPermission::NotRequested, NotificationManager::PermissionState::CanRequest},
        {NotificationPermission::RequestPending, NotificationManager::PermissionState::Denied},
        {NotificationPermission::Denied, NotificationManager::PermissionState::Denied},
        {NotificationPermission::DeniedDontAskAgain, NotificationManager::PermissionState::Denied},
    };
    for (auto [platformState, answer] : table) {
        device.SetPermission(platformState);
        EXPECT_EQ(NotificationManager::GetPermissionState(), answer) << platform::ToString(platformState);
        // Stricter than the three answers: a permission that can still be requested also counts as
        // not enabled.
        EXPECT_EQ(NotificationManager::AreNotificationsEnabledOnDevice(), platformState == NotificationPermission::Allowed);
    }
}

TEST_F(NotificationsTest, AnAllowedPermissionCallsBackAtOnceAndADeniedOneDoesNothing) {
    device.SetPermission(NotificationPermission::Allowed);
    NotificationManager::RequestPermission([this] { ++granted; });
    EXPECT_EQ(granted, 1) << "in the step that starts the routine";

    device.SetPermission(NotificationPermission::Denied);
    NotificationManager::RequestPermission([this] { ++granted; });
    // Nothing is expected to happen, so the routine gets a full second in which a wrong callback
    // or prompt would show.
    h.Advance(1.0f);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(device.journal().Count("RequestPermission"), 0u) << "no dialog either time";
    EXPECT_FALSE(h.log().Contains("[NotificationManager]"));
}

TEST_F(NotificationsTest, AGrantWithoutCallbackSendsEverythingAgainWithItsRepeat) {
    PlanTwo();
    ASSERT_EQ(device.scheduled().size(), 2u);
    EXPECT_FALSE(device.scheduled()[0].notification.repeatInterval) << "fires once until sent again";
    // The user answers the prompt after 2 s, on the platform's own thread.
    device.promptScript().Always(NotificationPermission::Allowed, {2.0f, CallbackThread::Worker});

    // Called without a callback, so a grant falls back to the default action of cancelling
    // everything and sending the planned list again.
    NotificationManager::RequestPermission();
    h.Advance(1.0f);
    EXPECT_EQ(device.journal().Count("CancelAllScheduled"), 0u) << "still asking";
    // The time is now 2.5 s, past the answer at 2 s.
    h.Advance(1.5f);
    // The answer comes on a worker and may land after the last frame of the advance. Waiting for
    // it and stepping once more lets the routine see it; without this the result would depend on
    // thread timing.
    platform::WaitForWorkerCallbacks();
    h.Step();

    auto sent = device.scheduled();
    // Without the cancelling there would be four here, the two old ones and the two sent again.
    ASSERT_EQ(sent.size(), 2u) << "cancelled, then sent again";
    EXPECT_EQ(sent[0].notification.repeatInterval, base::TimeSpan::FromDays(1));
    EXPECT_FALSE(sent[1].notification.repeatInterval);
    EXPECT_EQ(device.journal().Count("RegisterChannel"), 3u) << "twice by the plans, once (each channel once) by the re-send";
    EXPECT_EQ(NotificationManager::Notifications().size(), 2u) << "the list keeps what was planned";
}

TEST_F(NotificationsTest, ARefusedPromptIsOnlyLogged) {
    PlanTwo();
    device.promptScript().Always(NotificationPermission::Denied, {0.5f});
    NotificationManager::RequestPermission([this] { ++granted; });
    h.Advance(1.0f);
    // A refusal must neither run the callback nor, as the last check shows, touch the two
    // notifications already planned.
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(h.log().Contains("[NotificationManager] Permission DENIED by user."));
    EXPECT_EQ(device.journal().Count("CancelAllScheduled"), 0u);
}

TEST_F(NotificationsTest, ANotificationGoesOnAHighChannelNamedAfterItself) {
    const auto when = base::DateTime::Today().AddDays(2);
    NotificationManager::ScheduleNotification("gifts", "Gift", "Come back", when, "small", "large", std::nullopt, "open:gift");
    NotificationManager::ScheduleNotification("gifts", "Gift 2", "Again", when);

    EXPECT_EQ(device.journal().CallsTo("RegisterChannel").size(), 2u) << "registered at every call";
    const platform::NotificationChannel channel = device.channels().at("gifts");
    // The whole channel is compared at once: its three names all repeat the id that was passed in.
    EXPECT_EQ(channel, (platform::NotificationChannel{"gifts", "gifts", "gifts", platform::Importance::High, ""}));
    const auto first = device.scheduled().at(0);
    EXPECT_EQ(first.channelId, "gifts");
    EXPECT_EQ(first.notification.title, "Gift");
    EXPECT_EQ(first.notification.smallIcon, "small");
    EXPECT_EQ(first.notification.largeIcon, "large");
    EXPECT_EQ(first.notification.fireTime, when);
    EXPECT_EQ(first.notification.intentData, "open:gift");
    EXPECT_TRUE(first.notification.showTimestamp);
    EXPECT_FALSE(first.notification.showInForeground);
    EXPECT_EQ(NotificationManager::Notifications().size(), 2u);
}

TEST_F(NotificationsTest, PlatformErrorsOfCancelAndSettingsAreSwallowed) {
    device.FailCalls("platform gone", "CancelAllScheduled");
    device.FailCalls("platform gone", "OpenSettings");
    EXPECT_NO_THROW(NotificationManager::CancelAllNotifications());
    EXPECT_NO_THROW(NotificationManager::OpenNotificationSettings());
    // Unlike cancelling and opening the settings, a failed send is thrown to the caller, who would
    // otherwise take the notification as planned.
    device.FailCalls("no channel", "RegisterChannel");
    EXPECT_THROW(NotificationManager::ScheduleNotification("c", "t", "x", base::DateTime::Today()), platform::StandInError)
        << "sending errors reach the caller";
}

TEST_F(NotificationsTest, TheLastOpeningNotificationAndChannelDeletion) {
    platform::NotificationIntent intent;
    // The result is false before any intent is set, so the intent may be read only after a true
    // result, when it has been filled in.
    EXPECT_FALSE(NotificationManager::CheckIfUserCameFromNotification(intent));
    device.SetLastIntent(platform::NotificationIntent{7, "daily", {}});
    ASSERT_TRUE(NotificationManager::CheckIfUserCameFromNotification(intent));
    EXPECT_EQ(intent.id, 7);
    // Creates the channel first, so that the empty list at the end shows a deletion and not a
    // channel that never existed.
    NotificationManager::ScheduleNotification("daily", "t", "x", base::DateTime::Today());
    NotificationManager::ClearNotification("daily");
    EXPECT_TRUE(device.channels().empty());
}

// The seven days from today up to, but not including, the same weekday next week hold each weekday
// exactly once, so these checks leave one right answer. If today is a Wednesday, Wednesday gives
// today and Tuesday gives the day six days on.
TEST(NotificationWeekdayTest, TheNextWeekdayIsWithinAWeekAndTodayForToday) {
    const base::DateTime today = base::DateTime::Today();
    EXPECT_EQ(NotificationManager::GetNextWeekday(today.DayOfWeek()), today);
    for (int d = 0; d < 7; ++d) {
        const auto weekday = static_cast<base::DayOfWeek>(d);
        const base::DateTime next = NotificationManager::GetNextWeekday(weekday);
        EXPECT_EQ(next.DayOfWeek(), weekday);
        EXPECT_GE(next, today);
        EXPECT_LT(next, today.AddDays(7));
        EXPECT_EQ(next, next.Date()) << "at midnight";
    }
}

}  // namespace
