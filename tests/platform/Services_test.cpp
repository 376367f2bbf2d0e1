#include <gtest/gtest.h>

#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInRemoteConfig.h"
#include "testkit/core/EngineHarness.h"

using namespace platform;

namespace {

TEST(ServicesTest, UnboundInterfaceGetsItsDefaultOnceAndKeepsIt) {
    testkit::EngineHarness h;
    Analytics& first = Services::Get<Analytics>();
    EXPECT_NE(dynamic_cast<StandInAnalytics*>(&first), nullptr);
    first.LogEvent("c_one");
    EXPECT_EQ(&Services::Get<Analytics>(), &first);
    EXPECT_EQ(dynamic_cast<StandInAnalytics&>(first).eventNames(), std::vector<std::string>{"c_one"});
}

TEST(ServicesTest, InstalledStandInReplacesTheBindingAndANewRunStartsWithNone) {
    testkit::EngineHarness h;
    auto& scripted = Services::Install<StandInRemoteConfig>();
    EXPECT_EQ(&Services::Get<RemoteConfig>(), &scripted);
    // Holding the old object keeps it alive through the restart; were it freed, the new binding
    // could land at the same address and the comparison would mean nothing.
    auto kept = Services::Shared<RemoteConfig>();

    h.Restart();
    EXPECT_NE(&Services::Get<RemoteConfig>(), kept.get()) << "bindings belong to one engine run";
}

TEST(ServicesTest, BindDefaultsReplacesEveryBinding) {
    testkit::EngineHarness h;
    auto& scripted = Services::Install<StandInAnalytics>();
    Services::BindDefaults();
    EXPECT_NE(&Services::Get<Analytics>(), &scripted);
}

}  // namespace
