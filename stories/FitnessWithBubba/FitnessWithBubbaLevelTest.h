#pragma once
// The level fixture of the story FitnessWithBubba: the actor levels' fixture with the story's few
// extra looks, and what its scene checks share.
#include <string_view>

#include "base/Log.h"
#include "engine/core/Component.h"
#include "game/actors/InteractibleObjectActor.h"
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

// The drop target of the touchable object on the actor's scene object.
inline bool HasTarget(const engine::Component& actor) {
    auto* object = actor.GetComponent<game::InteractibleObjectActor>();
    return object && object->targetObject;
}

}  // namespace fitnesswithbubbatest
