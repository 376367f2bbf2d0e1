#pragma once
// The level fixture of the story Emily.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "testkit/LevelTest.h"

namespace emilytest {

class EmilyLevelTest : public testkit::LevelTestOf<game::Story::Emily> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start event sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // How often a clip has started since the harness started.
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
};

}  // namespace emilytest
