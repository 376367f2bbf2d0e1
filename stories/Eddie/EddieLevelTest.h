#pragma once
// The level fixture of the story Eddie.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "testkit/LevelTest.h"

namespace eddietest {

class EddieLevelTest : public testkit::LevelTestOf<game::Story::Eddie> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start event sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // How often a clip has started since the harness started.
    int Played(std::string_view clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    // How often the analytics event was sent.
    int Sends(const std::string& event) {
        auto events = h.AnalyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

}  // namespace eddietest
