#pragma once
// The level fixture of the story Tom.
#include "testkit/LevelTest.h"

namespace tomtest {

using TomLevelTest = testkit::LevelTestOf<game::Story::Tom>;

}  // namespace tomtest
