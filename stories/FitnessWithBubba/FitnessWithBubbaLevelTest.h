#pragma once
// The level fixture of the story FitnessWithBubba: the actor levels' fixture with the story's few
// extra looks.
#include <string_view>

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector3.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace fitnesswithbubbatest {

class FitnessWithBubbaLevelTest : public agentbubbatest::ActorLevelTest<game::Story::FitnessWithBubba> {
protected:
    int Logged(std::string_view line) {
        int n = 0;
        for (const base::LogEntry& e : h.log().Entries())
            if (e.message == line) ++n;
        return n;
    }
};

}  // namespace fitnesswithbubbatest
