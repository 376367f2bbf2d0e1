#pragma once
// The level fixture of the story Prison.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "testkit/LevelTest.h"

namespace prisontest {

class PrisonLevelTest : public testkit::LevelTestOf<game::Story::Prison> {
protected:
    // Opens the level and runs its first frame, so that it has started before a test looks.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
};

}  // namespace prisontest
