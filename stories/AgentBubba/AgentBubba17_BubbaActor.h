/*
 * Declares Bubba's walk-in, which Start sets going, and his death, which a bullet hitting him
 * calls.
 */
#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;

// Bubba walking into the line of fire, sweating.
class AgentBubba17_BubbaActor : public Behaviour {
public:
    // fallRef gives both a position and an angle; of sceneRef only the position is used.
    Ref<Transform> sceneRef, fallRef, sweatingContainer;
    float sweatingFrequency = 0.2f;
    float runRotateFrequency = 0.12f;
    Ref<Transform> runRotateRef1, runRotateRef2;
    Ref<LevelActor> levelActor;
    // Empty until Start; kept so that the end of the walk can stop the sway.
    std::optional<Sequence> runRotateSequence;

    void Start() override;
    void Die();
    bool ReferencesSet() const;
};

}  // namespace game
