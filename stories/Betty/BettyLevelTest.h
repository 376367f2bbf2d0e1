#pragma once
// The level fixture of the story Betty.
#include "testkit/LevelTest.h"

namespace bettytest {

using BettyLevelTest = testkit::LevelTestOf<game::Story::Betty>;

}  // namespace bettytest
