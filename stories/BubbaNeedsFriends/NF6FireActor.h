/*
 * Holds the timing and the scale limits of the fire's pulse.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The camp fire, pulsing.
class NF6FireActor : public Behaviour {
public:
    // Seconds for each of the four steps, so a full pulse takes 1.2 s.
    float frequency = 0.3f;
    // Start overwrites these from the object's real scale.
    float bigSizeX = 1.0f, bigSizeY = 1.0f, smallSizeX = 0.8f, smallSizeY = 0.8f;

protected:
    void Start() override;
};

}  // namespace game
