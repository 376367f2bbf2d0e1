#pragma once
// The level fixture of the story SmithJoeBigzorbel.
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "testkit/LevelTest.h"

namespace bigzorbeltest {

using BigzorbelLevelTest = testkit::LevelTestOf<game::Story::SmithJoeBigzorbel>;

// What played so far.
inline engine::AudioSystem& Audio(testkit::GameHarness& h) { return h.engine().GetSystem<engine::AudioSystem>(); }

}  // namespace bigzorbeltest
