// Every level of the pack played in order in its own scene, each opened by its scene name, by
// its registered solution: each is passed exactly once. A new level adds its scene to kScenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/SceneManager.h"
#include "stories/Virus/VirusLevelTest.h"

namespace stories {
void RegisterVirusScenes(engine::SceneRegistry& registry);
}

namespace {

using virustest::VirusLevelTest;

const char* const kScenes[] = {
    "Virus1",
    "Virus2",
    "Virus3",
    "Virus4",
    "Virus5",
    "Virus6",
    "Virus7",
    "Virus8",
    "Virus9",
    "Virus10",
    "Virus11",
};

// The pack's eleven scene names are Virus1 to Virus11.
constexpr int kPackSize = 11;

TEST(VirusWalkthroughTest, EveryBuiltLevelHasARow) {
    engine::SceneRegistry registry;
    stories::RegisterVirusScenes(registry);
    for (int n = 1; n <= kPackSize; ++n) {
        const std::string scene = "Virus" + std::to_string(n);
        const bool listed = std::find(std::begin(kScenes), std::end(kScenes), scene) != std::end(kScenes);
        EXPECT_EQ(registry.Has(scene), listed) << scene << (listed ? " has a row but no scene" : " has no row");
    }
}

TEST_F(VirusLevelTest, EveryLevelInOrderPassesOnceByItsSolution) {
    long passes = 0;
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        Solve();
        EXPECT_TRUE(Passed(15.0f));
        h.Advance(1.0f);
        EXPECT_EQ(Passes(), passes + 1) << scene << " passed other than once";
        passes = Passes();
    }
}

}  // namespace
