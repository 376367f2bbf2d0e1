#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The aliens' space ship, taking its damaged UFOs in for repair one after another.
class AlienInvasion17_SpaceShipActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> enterance, ufoRepairRef;
    // The queue, front first.
    std::vector<Ref<Transform>> ufoList;
    Sequence repairCallSequence;
    Vector3 ufo1Pos, ufo2Pos;
    Ref<AudioSource> queSound, warSound;

    void CallTheUfosToRepair();

protected:
    void Start() override;
};

}  // namespace game
