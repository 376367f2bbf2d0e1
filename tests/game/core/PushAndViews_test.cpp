/*
 * Runs the game under a test harness and checks the logging of push messages, a few small view
 * components and the standalone singleton base. Every test builds its own GameHarness before it
 * makes engine objects. The view components do their work while frames are stepped, so those tests
 * set positions, step, and only then read the result. The singleton test steps no frame, because
 * creating the instance and copying fields take effect within the call.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/core/TypeName.h"
#include "game/core/GameManager.h"
#include "game/core/SingletonBehaviour.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "game/view/ViewHelpers.h"
#include "platform/standins/StandInPushMessaging.h"
#include "testkit/GameHarness.h"

using namespace engine;

namespace {

TEST(PushMessagesTest, StartOnceRemoteConfigurationIsReadyAndLogMessagesWithoutTheToken) {
    testkit::GameHarness h;
    // Stored before the boot, so start-up already finds the permission marked as asked.
    PlayerPrefs::SetInt("notification_permission_requested", 1);
    h.Boot();
    h.Step();
    EXPECT_FALSE(h.log().Contains("Firebase Messaging Initialized")) << "waits for remote configuration";
    game::FirebaseRemoteConfigController::Init();
    ASSERT_TRUE(h.RunUntil([&] { return h.log().Contains("---------------SUBSCRIBED TO main topic."); }, 3.0f));
    EXPECT_TRUE(h.log().Contains("---------------Firebase Messaging Initialized"));
    h.push().DeliverToken("secret-token-123");
    // No sender, notification or data is set, so the logging has to cope with each of them being
    // absent.
    platform::PushMessage bare;
    h.push().DeliverMessage(bare);
    platform::PushMessage full;
    full.from = "sender";
    full.notification = platform::PushNotification{"Hi", "There", std::string("daily")};
    full.data = {{"k", "v"}};
    h.push().DeliverMessage(full);
    h.Advance(0.5f);
    // Half a second of frames has run since the token arrived, so a line logged a little late
    // would be caught too.
    EXPECT_FALSE(h.log().Contains("secret-token-123"));
    for (const char* line : {"Received a new message", "title: Hi", "body: There", "android channel_id: daily",
                             "from: sender", "data:", "  k: v"})
        EXPECT_TRUE(h.log().Contains(line)) << line;
}

TEST(ViewHelpersTest, DepthSorterNotchAndDepth) {
    testkit::HarnessOptions tall;
    tall.device.screenWidth = 1080;
    tall.device.screenHeight = 2400;
    testkit::GameHarness h(tall);
    GameObject* root = GameObject::CreateUI("Root");
    root->rectTransform()->SetSizeDelta({1080, 2400});
    auto* high = GameObject::CreateUI("High", root->transform())->rectTransform();
    auto* low = GameObject::CreateUI("Low", root->transform())->rectTransform();
    auto* near = GameObject::CreateUI("Near", root->transform())->rectTransform();
    high->SetAnchoredPosition({0, 10});
    low->SetAnchoredPosition({0, -20});
    near->SetAnchoredPosition({0, 10.004f});
    auto* sorter = root->AddComponent<game::CanvasDepthSorter>();
    sorter->Reset();
    h.Steps(2);
    EXPECT_GT(low->GetSiblingIndex(), high->GetSiblingIndex()) << "lower items draw over higher ones";
    // Near sits 0.004 above High. A strict sort by height would put it before High; the gap is
    // under 0.01, so the creation order High, Near stays.
    EXPECT_LT(high->GetSiblingIndex(), near->GetSiblingIndex()) << "closer than 0.01: list order kept";
    sorter->reverse = true;
    h.Steps(2);
    EXPECT_LT(low->GetSiblingIndex(), high->GetSiblingIndex());

    auto* notch = GameObject::CreateUI("Top", root->transform());
    notch->rectTransform()->SetAnchoredPosition({0, 900});
    notch->AddComponent<game::NotchTopScript>();
    auto* depth = GameObject::Create("Thing")->AddComponent<game::Depth>();
    depth->offset = 0.5f;
    depth->transform()->SetPosition({1, 2, 0});
    h.Steps(2);
    // On this 1080 by 2400 screen the script moves the object down by 50, from 900 to 850.
    EXPECT_FLOAT_EQ(notch->rectTransform()->anchoredPosition().y, 850.0f);
    // The depth comes from the height plus the offset: 2 + 0.5 = 2.5.
    EXPECT_FLOAT_EQ(depth->transform()->position().z, 2.5f);
}

TEST(ViewHelpersTest, FollowRectTransformKeepsTheDistanceMeasuredAtEachEnable) {
    testkit::GameHarness h;
    auto* target = GameObject::CreateUI("Target")->rectTransform();
    auto* leader = GameObject::CreateUI("Leader")->rectTransform();
    leader->SetAnchoredPosition({100, 0});
    auto* follow = GameObject::Create("Follow")->AddComponent<game::FollowRectTransform>();
    // Switched off while the two transforms are assigned, because the distance is measured at the
    // moment of enabling.
    follow->SetEnabled(false);
    follow->target = target;
    follow->followTarget = leader;
    follow->SetEnabled(true);
    leader->SetAnchoredPosition({150, 20});
    h.Step();
    // The distance at enable was (0, 0) - (100, 0) = (-100, 0), so a leader at (150, 20) puts the
    // target at (50, 20).
    EXPECT_EQ(target->anchoredPosition(), Vector2(50, 20));
    follow->SetEnabled(false);
    target->SetAnchoredPosition({0, 0});  // moved while off: the kept distance changes
    follow->SetEnabled(true);
    leader->SetAnchoredPosition({160, 20});
    h.Step();
    // Measured again at the second enable: (0, 0) - (150, 20) = (-150, -20). Added to the leader's
    // (160, 20) this gives (10, 0); the old distance would have given (60, 20).
    EXPECT_EQ(target->anchoredPosition(), Vector2(10, 0));
}

class Lonely : public game::StandaloneSingletonBehaviour<Lonely> {
public:
    float speed = 1.0f;
    std::string label = "a";
    int inits = 0;
    // Names the fields a copy carries over. inits is not among them.
    static constexpr auto publicFields = std::tuple{&Lonely::speed, &Lonely::label};
    static Lonely* Copy(const Lonely& original, GameObject& destination) { return CopyComponent(original, destination); }

protected:
    void InitSingleton() override { ++inits; }
};

TEST(SingletonTest, AStandaloneSingletonMakesItsObjectAndCopiesComponentsFieldByField) {
    testkit::GameHarness h;
    Lonely* one = Lonely::instance();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->gameObject()->name(), "Singleton_" + TypeName(typeid(Lonely)));
    EXPECT_EQ(one->inits, 1);
    EXPECT_EQ(Lonely::instance(), one);
    one->speed = 4.0f;
    one->label = "copied";
    GameObject* empty = GameObject::Create("Empty");
    Lonely* added = Lonely::Copy(*one, *empty);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->speed, 4.0f);
    EXPECT_EQ(added->label, "copied");
    EXPECT_EQ(Lonely::instance(), one) << "a second component does not take the instance";
    one->speed = 9.0f;
    EXPECT_EQ(Lonely::Copy(*one, *empty), added) << "the component already there takes the values";
    EXPECT_EQ(added->speed, 9.0f);
    EXPECT_EQ(empty->GetComponents<Lonely>().size(), 1u);
}

}  // namespace
