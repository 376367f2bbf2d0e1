// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"

namespace {

using nftest::BubbaNeedsFriendsLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(BubbaNeedsFriendsLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                           1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    ExpectTicksOnTime(waits);
}

}  // namespace
