#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Ned in the ball's way.
class QuestForZorbelDragon12_NedActor : public Behaviour {
public:
    Ref<Transform> hitThrowPointRef;

    // Thrown aside by the ball.
    void GotHit();
    bool ReferencesSet() const;
};

}  // namespace game
