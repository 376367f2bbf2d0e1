#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/SROptions.h"
#include "game/ads/SetDeviceAsTestDevice.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "platform/standins/StandInDebugOptions.h"
#include "testkit/GameHarness.h"

namespace {

TEST(AdDebugAidsTest, TheTestDevicesAreAppliedAsTheAdMobRequestConfiguration) {
    testkit::GameHarness h;
    auto& ads = platform::Services::Install<platform::StandInAdMob>();
    auto* aid = engine::GameObject::Create("TestDevices")->AddComponent<game::SetDeviceAsTestDevice>();
    aid->AdMobInitialized();
    const auto ids = ads.GetRequestConfiguration().testDeviceIds;
    ASSERT_EQ(ids.size(), 3u);
    for (const auto& id : ids) {
        EXPECT_EQ(id.size(), 32u);
        // An id passes with 32 characters, each a digit or an upper-case A to F; npos means no
        // other character was found.
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
    }
    EXPECT_TRUE(h.log().Contains(ids[0]));
}

TEST(AdDebugAidsTest, TheInspectorOptionLogsOnlyACloseWithAnError) {
    testkit::GameHarness h;
    auto& ads = platform::Services::Install<platform::StandInAdMob>();
    auto& panel = platform::Services::Install<platform::StandInDebugOptions>();
    game::SROptions::AddTo(panel);
    ASSERT_EQ(panel.options().size(), 1u);
    EXPECT_EQ(panel.options()[0].category, "Admob");
    ASSERT_TRUE(panel.Pick("Admob", panel.options()[0].name));
    h.Step();
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "Ad Inspector closed with error: "));
    // Scripts the next opening to end with an error. The opening picked from the panel above had
    // no script, so it shows that a plain close logs no error.
    ads.inspectorScript().Next(platform::AdError{2, "inspector broke"});
    game::SROptions::EnableAdmobAdInspector();
    h.Step();
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "Ad Inspector closed with error: inspector broke"));
    EXPECT_EQ(ads.journal().Count("OpenAdInspector"), 2u);
}

}  // namespace
