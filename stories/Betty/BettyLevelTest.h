#pragma once
// The level fixture of the story Betty.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "testkit/LevelTest.h"

namespace bettytest {

using BettyLevelTest = testkit::LevelTestOf<game::Story::Betty>;

// How often a clip has started since the harness started.
inline int Played(testkit::GameHarness& h, const char* clip) {
    return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip);
}
// A looping sound is on now.
inline bool Playing(testkit::GameHarness& h, const char* clip) {
    return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip);
}
// The name of the picture an element shows.
inline std::string SpriteOf(testkit::GameHarness& h, const char* name) {
    return h.Get(name).GetComponent<engine::Image>()->sprite().name();
}

}  // namespace bettytest
