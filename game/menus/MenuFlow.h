#pragma once
// What the screens after a level share: where the path goes on once they are done.
#include <string>

#include "game/Prelude.h"

namespace game {

class GameManager;

struct MenuFlow {
    // Entries of the current story's level list in the current language (0 when none).
    static int EntryCount();
    // The level just played is the story's last (the current level is entry count - 2).
    static bool CurrentLevelIsStoryEnd();
    // Back to the start screen with `storyEndTag` after a story's last level, else on to the next
    // level with `nextTag`.
    static void GoOn(const std::string& storyEndTag, const std::string& nextTag);
    // A level number in three digits ("007").
    static std::string ThreeDigits(int level);
};

}  // namespace game
