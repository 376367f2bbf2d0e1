#pragma once
// The fixture of the later levels of the story: the story's fixture with the few looks these
// levels' tests share.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"

namespace nftest {

class NFLaterLevelTest : public BubbaNeedsFriendsLevelTest {
protected:
    engine::Transform* Parent(const char* name) { return h.Get(name).transform()->parent(); }
    // Where an anchored point of the level's canvas is on screen, as a script's point.
    static std::string At(engine::Vector2 anchored) { return stories::agentbubba::ScreenPoint(anchored); }
    using BubbaNeedsFriendsLevelTest::At;
    // The registered solution is played and the task list has emptied (the pass is 1.5 s away).
    bool SolvedToTheEnd(float limit = 10.0f) {
        Solve();
        return h.RunUntil([&] { return TaskList().empty(); }, limit);
    }
};

}  // namespace nftest
