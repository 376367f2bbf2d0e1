#pragma once
// The level fixture of the story BubbaNeedsFriends: the actor levels' fixture and the story's levels.
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace nftest {

class BubbaNeedsFriendsLevelTest : public agentbubbatest::ActorLevelTest<game::Story::BubbaNeedsFriends> {
protected:
    // The story's levels: those with a registered solution, from level 1 on.
    static std::vector<int> BuiltLevels() {
        std::vector<int> levels;
        for (int n = 1; content::SolutionOf("BubbaNeedsFriends" + std::to_string(n)); ++n) levels.push_back(n);
        return levels;
    }
};

}  // namespace nftest
