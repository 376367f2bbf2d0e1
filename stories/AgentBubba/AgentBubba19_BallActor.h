#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba19_GuardActor;

// The ball on the shelf: tipped off, it drops on the guard and bounces on.
class AgentBubba19_BallActor : public Behaviour {
public:
    Ref<Transform> ball, ballFallRef1, ballFallRef2, ballFallRef3;
    Ref<AgentBubba19_GuardActor> guardActor;

    std::optional<Sequence> PlayBallFallSequence(float firstFallDuration, float bounceUpDuration, float secondFallDuration,
                                                 float finalBounceUp, float finalBounceDuration);
    bool ReferencesSet() const;
};

}  // namespace game
