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



// The big Zorbel guarding the computer: Bubba's burp blows it away.
class AgentBubba19_BigZorbelActor : public Behaviour {
public:
    Ref<Transform> flyRef;

    void Fly();
    bool ReferencesSet() const;
};

}  // namespace game
