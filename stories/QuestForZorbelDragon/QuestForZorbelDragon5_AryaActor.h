#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Arya watching the fight; she cheers once both Vikings are beaten.
class QuestForZorbelDragon5_AryaActor : public Behaviour {
public:
    Ref<GameObject> arya1, arya2;
    Ref<Transform> jumpRef1, jumpRef2;
    Sequence happySequence, jumpSequence;

    void HappyArya();
    bool ReferencesSet() const;
};

}  // namespace game
