#pragma once
// The level fixture of the story FitnessWithBubba: the actor levels' fixture with the story's few
// extra looks, and what its scene checks share.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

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
    // Each pair's first look is hidden and its second shown.
    static testing::AssertionResult Swapped(std::initializer_list<std::pair<const char*, const char*>> looks) {
        for (const auto& [before, after] : looks) {
            if (Shown(before)) return testing::AssertionFailure() << before << " is still shown";
            if (!Shown(after)) return testing::AssertionFailure() << after << " is not shown";
        }
        return testing::AssertionSuccess();
    }
    // The least that `read` gives over the next `frames` frames.
    float LowestOver(int frames, const std::function<float()>& read) {
        float lowest = std::numeric_limits<float>::max();
        for (int i = 0; i < frames; ++i) {
            h.Step();
            lowest = std::min(lowest, read());
        }
        return lowest;
    }
    // How often `read` drops below `low` over the next `frames` frames; a dip counts again only once
    // the value has been back above `reset`.
    int DipsOver(int frames, float low, float reset, const std::function<float()>& read) {
        int dips = 0;
        bool down = false;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            const float v = read();
            if (v < low && !down) ++dips;
            if (v < low) down = true;
            if (v > reset) down = false;
        }
        return dips;
    }
    // How far, in degrees, an object's turn is from `angle` about the screen axis.
    float TurnOff(const char* name, float angle) {
        return std::fabs(std::remainder(Z(name) - angle, 360.0f));
    }
};

// The drop target of the touchable object on the actor's scene object.
inline bool HasTarget(const engine::Component& actor) {
    auto* object = actor.GetComponent<game::InteractibleObjectActor>();
    return object && object->targetObject;
}

}  // namespace fitnesswithbubbatest
