#pragma once
// The level fixture of the story Tom.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "testkit/LevelTest.h"

namespace tomtest {

using TomLevelTest = testkit::LevelTestOf<game::Story::Tom>;

// The name of the picture an element shows.
inline std::string SpriteOf(testkit::GameHarness& h, const char* name) {
    return h.Get(name).GetComponent<engine::Image>()->sprite().name();
}
// How often a clip has played since the harness started.
inline int Played(testkit::GameHarness& h, const char* clip) {
    return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip);
}

}  // namespace tomtest
