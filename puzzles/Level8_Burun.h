/*
 * Passes the shared organ class this organ's string and Level8 setter.
 */
#pragma once
#include "puzzles/Level8.h"

namespace game {

// The nose.
class Level8_Burun : public Level8_Organ {
public:
    Level8_Burun() : Level8_Organ("Level8_BurunPos", &Level8::SetBurunSnapped) {}
};

}  // namespace game
