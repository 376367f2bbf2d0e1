#pragma once
#include "puzzles/Level8.h"

namespace game {

// The eye.
class Level8_Goz : public Level8_Organ {
public:
    Level8_Goz() : Level8_Organ("Level8_GozPos", &Level8::SetGozSnapped) {}
};

}  // namespace game
