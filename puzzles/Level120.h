#pragma once
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Three mouse holes joined underground: a mouse that goes in comes out of another open hole.
// All three lids must be shut while the mice are inside.
class Level120 : public Behaviour {
public:
    Ref<ButtonExtended> fare1, fare2, fare3;  // a shown mouse is out of its hole
    Ref<ButtonExtended> vana1, vana2, vana3;  // the valves that shut the holes
    Ref<GameObject> kapak1, kapak2, kapak3;   // a shown lid closes its hole
    AudioClip valveAudio, fareIn, fareOut;

protected:
    void Start() override;

private:
    void Valve(int hole);
    void Mouse(int hole);
    std::array<Ref<ButtonExtended>*, 3> mice() { return {&fare1, &fare2, &fare3}; }
    std::array<Ref<GameObject>*, 3> lids() { return {&kapak1, &kapak2, &kapak3}; }
};

}  // namespace game
