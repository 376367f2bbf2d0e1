#pragma once
// The level fixture of the story AlienInvasion: the actor levels' fixture with the story's few
// extra looks.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace alientest {

class AlienInvasionLevelTest : public agentbubbatest::ActorLevelTest<game::Story::AlienInvasion> {
protected:
    // Where an object is on screen, in screen pixels ("x,y" for a script line).
    std::string ScreenAt(const char* name) {
        const engine::Vector3 p = h.Get(name).transform()->position();
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

}  // namespace alientest
