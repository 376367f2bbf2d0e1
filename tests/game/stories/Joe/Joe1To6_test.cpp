/*
 * Tries the blood too early in level 2 of Joe, which must not bring the mouth, then plays the
 * registered solution.
 */
#include "engine/core/GameObject.h"
#include "tests/game/stories/Joe/JoeLevelTest.h"

namespace {

using joetest::JoeLevelTest;

TEST_F(JoeLevelTest, Joe2TheTrapThenTheBloodFeedTheVampire) {
    Open(2);
    Play("drag Blood bloodTrig\n");  // the blood is not there yet
    EXPECT_FALSE(engine::GameObject::Find("Mouth"));
    Solve();
    EXPECT_TRUE(engine::GameObject::Find("Mouth"));
    EXPECT_TRUE(Passed());
}

}  // namespace
