#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// The crack in the road, a hole once hammered.
class AlienInvasion20_HoleActor : public Behaviour {
public:
    Ref<GameObject> smallCrack, bigCrack;
    Ref<Transform> holePos, mask, fallPos;
    bool hammered = false;

    void GetHammered();
};

}  // namespace game
