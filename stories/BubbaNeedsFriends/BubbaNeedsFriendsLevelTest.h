#pragma once
// The level fixture of the story BubbaNeedsFriends: the actor levels' fixture with the story's few
// extra looks.
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace nftest {

class BubbaNeedsFriendsLevelTest : public agentbubbatest::ActorLevelTest<game::Story::BubbaNeedsFriends> {
protected:
    // The levels built so far: those with a registered solution, from level 1 on.
    static std::vector<int> BuiltLevels() {
        std::vector<int> levels;
        for (int n = 1; content::SolutionOf("BubbaNeedsFriends" + std::to_string(n)); ++n) levels.push_back(n);
        return levels;
    }
    engine::Vector3 Position(const char* name) { return h.Get(name).transform()->position(); }
    engine::Vector3 Scale(const char* name) { return h.Get(name).transform()->localScale(); }
    // Where an object is on screen, as a finger's point.
    engine::Vector2 Flat(const char* name) {
        const engine::Vector3 p = Position(name);
        return {p.x, p.y};
    }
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

}  // namespace nftest
