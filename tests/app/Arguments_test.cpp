// The executable's command line: the drawing options and their errors.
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

}  // namespace
