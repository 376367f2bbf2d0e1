#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Ned watching Brant: glad when he is pinned to the wall.
class QuestForZorbelDragon17_NedActor : public Behaviour {
public:
    Ref<GameObject> mouth1, mouth2, eyeBrow1, eyeBrow2;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
