#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba19_SodaActor;

// The guard with his soda: the ball knocks him out and the can rolls free.
class AgentBubba19_GuardActor : public Behaviour {
public:
    Ref<Transform> fallRef;
    Ref<GameObject> face1, face2, face3, hand;
    Ref<Transform> soda, sodaRef;
    Ref<AgentBubba19_SodaActor> sodaActor;

    void GetHit();
    bool ReferencesSet() const;

private:
    void DropSoda();
};

}  // namespace game
