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
    engine::Vector3 Position(const char* name) { return h.Get(name).transform()->position(); }
    // Where an object is on screen, as a finger's point.
    engine::Vector2 Flat(const char* name) {
        const engine::Vector3 p = Position(name);
        return {p.x, p.y};
    }
    engine::Vector3 Scale(const char* name) { return h.Get(name).transform()->localScale(); }
    // A finger pressed at `from` (screen pixels), moved by `step` every frame for `frames` frames,
    // then lifted unless told not to.
    void Slide(engine::Vector2 from, engine::Vector2 step, int frames, bool lift = true) {
        auto& in = engine::InputSystem::Current();
        in.PressTouch(0, from);
        h.Step();
        for (int i = 0; i < frames; ++i) {
            from += step;
            in.MoveTouch(0, from);
            h.Step();
        }
        if (!lift) return;
        in.ReleaseTouch(0);
        h.Steps(2);
    }
};

}  // namespace fitnesswithbubbatest
