/*
 * Differs from the other organs only in the string and setter.
 */
#pragma once
#include "puzzles/Level8.h"

namespace game {

// The ear.
class Level8_Kulak : public Level8_Organ {
public:
    Level8_Kulak() : Level8_Organ("Level8_KulakPos", &Level8::SetKulakSnapped) {}
};

}  // namespace game
