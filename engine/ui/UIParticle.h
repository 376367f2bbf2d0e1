#pragma once
// A particle effect drawn on the canvas. Headless there is nothing to draw: scripts only switch
// it on and off and move it, which its object and enabled switch already carry.
#include "engine/core/Behaviour.h"

namespace engine {

class UIParticle : public Behaviour {
public:
    UIParticle() = default;
    UIParticle(const UIParticle&) = default;
};

}  // namespace engine
