#pragma once
// The right answer of each level scene as an input script (engine/script/InputScript.h),
// registered with its scene builder: the level tests, the story walkthroughs and the scripts
// shipped for the game executable play the same moves. A solution starts once its scene is the
// active one and ends when the moves are made (the pass then comes by itself).
#include <string>
#include <string_view>

namespace content {

void RegisterSolution(std::string scene, std::string script);
// The solution of a scene, or null.
const std::string* SolutionOf(std::string_view scene);

// Script lines that pass the wheel or the bonus packs a ready rewarded ad may bring after a
// success screen.
std::string SkipBonusScreens();

// A story's walkthrough from the start screen: open the story from its card, then for every
// level of the list wait for its scene, play its solution, and go on from the success screen.
// With `lastLevel`, a story still being built: its levels 1 to lastLevel, ending on the success
// screen of the last (0, or the story's last level: the whole story).
std::string Walkthrough(std::string_view story, int lastLevel = 0);

}  // namespace content
