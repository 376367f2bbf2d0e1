#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Arya in the ball's way.
class QuestForZorbelDragon12_AryaActor : public Behaviour {
public:
    Ref<Transform> hitThrowPointRef;

    // Thrown aside by the ball.
    void GotHit();
    bool ReferencesSet() const;
};

}  // namespace game
