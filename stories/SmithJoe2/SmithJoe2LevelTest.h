#pragma once
// The level fixture of the story SmithJoe2.
#include "testkit/LevelTest.h"

namespace smithjoe2test {

using SmithJoe2LevelTest = testkit::LevelTestOf<game::Story::SmithJoe2>;

}  // namespace smithjoe2test
