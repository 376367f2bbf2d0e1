#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/standins/StandInRemoteConfig.h"
#include "testkit/core/EngineHarness.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class RemoteConfigStandInTest : public testing::Test {
protected:
    testkit::EngineHarness h;
    StandInRemoteConfig& rc = Services::Install<StandInRemoteConfig>();

    // Returns the answer heard within one Step, or nullopt if none came. The callback writes to a
    // local by reference, so script answers that arrive in that Step or never, not later ones.
    std::optional<FetchResult> Fetch() {
        std::optional<FetchResult> result;
        rc.FetchAndActivate([&](const FetchResult& r) { result = r; });
        h.Step();
        return result;
    }
};

TEST_F(RemoteConfigStandInTest, ReadsAnswerRemoteThenDefaultThenStatic) {
    rc.SetDefaults({{"cap", std::int64_t{30}}, {"name", std::string("built-in")}});
    rc.SetServerValues({{"cap", "45"}});
    EXPECT_EQ(rc.GetValue("cap").LongValue(), 30);
    EXPECT_EQ(rc.GetValue("cap").source(), ValueSource::Default);

    rc.fetchScript().Next(FetchOutcome::Success());
    auto result = Fetch();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, std::nullopt);
    EXPECT_EQ(rc.GetValue("cap").LongValue(), 45);
    EXPECT_EQ(rc.GetValue("cap").source(), ValueSource::Remote);
    EXPECT_EQ(rc.GetValue("name").StringValue(), "built-in") << "a key the server lacks falls back to its default";
    EXPECT_EQ(rc.GetValue("name").source(), ValueSource::Default);
    const ConfigValue missing = rc.GetValue("nowhere");
    EXPECT_EQ(missing.source(), ValueSource::Static);
    EXPECT_EQ(missing.StringValue(), "");
    EXPECT_FALSE(missing.BooleanValue());
    EXPECT_EQ(missing.LongValue(), 0);
}

TEST_F(RemoteConfigStandInTest, OfflineByDefaultAndNeverCompletingWhenScripted) {
    rc.SetServerValues({{"cap", "45"}});
    auto offline = Fetch();
    ASSERT_TRUE(offline.has_value());
    EXPECT_EQ(offline->error, std::string(StandInRemoteConfig::kOfflineError));
    EXPECT_FALSE(rc.activated());

    rc.fetchScript().Next(FetchOutcome::NeverCompletes());
    EXPECT_FALSE(Fetch().has_value());
    h.Advance(120.0f);
    EXPECT_FALSE(rc.activated());
    EXPECT_THAT(rc.journal().lines(), ElementsAre("FetchAndActivate()", "FetchAndActivate()"));
}

TEST_F(RemoteConfigStandInTest, ScriptedReadErrorHitsOnlyItsKey) {
    rc.SetDefaults({{"a", true}, {"b", true}});
    // The failure is kept per key until nullopt clears it, so b still reads.
    rc.FailReads("a", "read failed");
    EXPECT_THROW(rc.GetValue("a"), RemoteConfigError);
    EXPECT_TRUE(rc.GetValue("b").BooleanValue());
    rc.FailReads("a", std::nullopt);
    EXPECT_TRUE(rc.GetValue("a").BooleanValue());
}

TEST_F(RemoteConfigStandInTest, DependencyCheckAnswersItsScriptedStatus) {
    rc.dependencyScript().Next({DependencyStatus::UnavailableUpdaterequired, std::nullopt}, {1.0f});
    std::optional<DependencyStatus> status;
    rc.CheckAndFixDependencies([&](DependencyStatus s, std::optional<std::string>) { status = s; });
    // The scripted delay is 1 s: 0.9 s leaves the status unset, and 0.9 + 0.2 = 1.1 s delivers it.
    h.Advance(0.9f);
    EXPECT_FALSE(status.has_value());
    h.Advance(0.2f);
    EXPECT_EQ(status, DependencyStatus::UnavailableUpdaterequired);
    EXPECT_STREQ(ToString(*status), "UnavailableUpdaterequired");
}

// One text and what each typed read makes of it; an empty optional means that read must throw
// RemoteConfigError.
struct TypedCase {
    const char* text;
    std::optional<bool> asBool;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
};

class ConfigValueTest : public testing::TestWithParam<TypedCase> {};

TEST_P(ConfigValueTest, TypedReadsParseOrThrow) {
    const TypedCase& c = GetParam();
    const ConfigValue v(c.text, ValueSource::Remote);
    if (c.asBool) {
        EXPECT_EQ(v.BooleanValue(), *c.asBool) << c.text;
    } else {
        EXPECT_THROW(v.BooleanValue(), RemoteConfigError) << c.text;
    }
    if (c.asLong) {
        EXPECT_EQ(v.LongValue(), *c.asLong) << c.text;
    } else {
        EXPECT_THROW(v.LongValue(), RemoteConfigError) << c.text;
    }
    if (c.asDouble) {
        EXPECT_DOUBLE_EQ(v.DoubleValue(), *c.asDouble) << c.text;
    } else {
        EXPECT_THROW(v.DoubleValue(), RemoteConfigError) << c.text;
    }
}

// Empty text reads as false and zero instead of throwing. 4294967301 is 2^32 + 5, so a long cut to
// 32 bits would give 5 and fail. 2.5 is a double but not a long: that read throws and does not
// round to 2.
INSTANTIATE_TEST_SUITE_P(Texts, ConfigValueTest,
                         testing::Values(TypedCase{"", false, 0, 0.0}, TypedCase{"1", true, 1, 1.0},
                                         TypedCase{"0", false, 0, 0.0}, TypedCase{"TRUE", true, {}, {}},
                                         TypedCase{"off", false, {}, {}}, TypedCase{"4294967301", {}, 4294967301, 4294967301.0},
                                         TypedCase{"2.5", {}, {}, 2.5}, TypedCase{"maybe", {}, {}, {}},
                                         TypedCase{"-7", {}, -7, -7.0}));

}  // namespace
