#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Arya by the cage, jumping for joy when Ned is out.
class QuestForZorbelDragon6_AryaActor : public Behaviour {
public:
    Ref<GameObject> normal, happy;
    Ref<Transform> jumpRef1, jumpRef2;
    Ref<GameObject> sword;
    Sequence jumpSequence;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
