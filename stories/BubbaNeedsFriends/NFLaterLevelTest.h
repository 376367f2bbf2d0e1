#pragma once
// The fixture of the later levels of the story BubbaNeedsFriends: the actor levels' fixture with
// the few looks these levels' tests share.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace nftest {

class NFLaterLevelTest : public agentbubbatest::ActorLevelTest<game::Story::BubbaNeedsFriends> {
protected:
    engine::Vector3 Position(const char* name) { return h.Get(name).transform()->position(); }
    engine::Transform* Parent(const char* name) { return h.Get(name).transform()->parent(); }
    // Where an anchored point of the level's canvas is on screen, as a script's point.
    static std::string At(engine::Vector2 anchored) { return stories::agentbubba::ScreenPoint(anchored); }
    using agentbubbatest::ActorLevelTest<game::Story::BubbaNeedsFriends>::At;
    // The world height of an anchored height on the canvas.
    static float WorldY(float anchoredY) { return 960.0f + anchoredY; }
};

}  // namespace nftest
