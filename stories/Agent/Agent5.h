#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Hidden items in a picture: each found by a tap, in any order; all of them win.
class Agent5 : public Behaviour {
public:
    AudioClip findAudio;
    std::vector<Ref<ButtonExtended>> btns;
    std::vector<Ref<GameObject>> circles;
    int count = 0;

protected:
    void Start() override;

private:
    void Found(size_t i);
};

}  // namespace game
