#pragma once
// The level fixture of the story SmithJoe.
#include "testkit/LevelTest.h"

namespace smithjoetest {

using SmithJoeLevelTest = testkit::LevelTestOf<game::Story::SmithJoe>;

}  // namespace smithjoetest
