// The executable's command line: the drawing options, the run's length and their errors.
#include <gtest/gtest.h>

#include "app/GameApp.h"

namespace {

TEST(ArgumentsTest, WindowAndShotOptions) {
    app::Options o;
    ASSERT_EQ(app::ParseArguments({"--window", "--shot-every-scene", "shots", "--shot-scale", "0.25"}, o), std::nullopt);
    EXPECT_TRUE(o.window);
    EXPECT_EQ(o.shotEveryScene, "shots");
    EXPECT_FLOAT_EQ(o.shotScale, 0.25f);
    app::Options defaults;
    ASSERT_EQ(app::ParseArguments({}, defaults), std::nullopt);
    EXPECT_FALSE(defaults.window);
    EXPECT_TRUE(defaults.shotEveryScene.empty());
    EXPECT_FLOAT_EQ(defaults.shotScale, 1.0f);

    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case bad[] = {
        {{"--shot-every-scene"}, "--shot-every-scene needs a folder"},
        {{"--shot-scale"}, "--shot-scale needs a factor above 0, at most 4"},
        {{"--shot-scale", "0"}, "--shot-scale needs a factor above 0, at most 4"},
        {{"--shot-scale", "-1"}, "--shot-scale needs a factor above 0, at most 4"},
        {{"--shot-scale", "4.5"}, "--shot-scale needs a factor above 0, at most 4"},
        {{"--shot-scale", "half"}, "--shot-scale needs a factor above 0, at most 4"},
    };
    for (const Case& c : bad) {
        app::Options out;
        EXPECT_EQ(app::ParseArguments(c.args, out).value_or(""), c.error) << c.args.back();
    }
    app::Options four;
    EXPECT_EQ(app::ParseArguments({"--shot-scale", "4"}, four), std::nullopt);
}

// A length the run could never reach (infinity, or a number past every double) would keep the
// game going for ever: refused as a script's numbers are.
TEST(ArgumentsTest, TheRunsLengthIsAFiniteNumberOfSeconds) {
    for (const char* text : {"1e400", "inf", "-inf", "infinity", "nan", "-1", "-0.5", "ten", ""}) {
        app::Options out;
        EXPECT_EQ(app::ParseArguments({"--seconds", text}, out).value_or(""), "--seconds needs a number of seconds") << text;
    }
    const std::pair<const char*, double> good[] = {{"0", 0.0}, {"2.5", 2.5}, {"1e300", 1e300}};
    for (const auto& [text, seconds] : good) {
        app::Options out;
        ASSERT_EQ(app::ParseArguments({"--seconds", text}, out), std::nullopt) << text;
        EXPECT_EQ(out.seconds, seconds) << text;
    }
}

}  // namespace
