#pragma once
// The level fixture of the story SmithJoeBigzorbel.
#include "testkit/LevelTest.h"

namespace bigzorbeltest {

using BigzorbelLevelTest = testkit::LevelTestOf<game::Story::SmithJoeBigzorbel>;

}  // namespace bigzorbeltest
