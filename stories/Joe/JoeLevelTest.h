#pragma once
// The level fixture of the story Joe.
#include "testkit/LevelTest.h"

namespace joetest {

using JoeLevelTest = testkit::LevelTestOf<game::Story::Joe>;

}  // namespace joetest
