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

class LevelActor;

// The evil computer: it laughs and fills its bomb bar; a burp breaks it.
class AgentBubba19_ComputerActor : public Behaviour {
public:
    Ref<Transform> barChildContainer;
    Ref<GameObject> bomb, brokenGlass;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> evilLaugh, boostSound;

    void Start() override;
    void GetBroken();
    bool ReferencesSet() const;

private:
    Routine FillTheBar();
};

}  // namespace game
