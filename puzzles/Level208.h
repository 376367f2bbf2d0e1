#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Turn the phone to landscape right, then upside down.
class Level208 : public Behaviour {
public:
    AudioClip rotateSound, rotateSound2;
    std::vector<Ref<GameObject>> boxes;  // the three stages
    int state = 0;

protected:
    void Update() override;
};

}  // namespace game
