#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba10_BubbaActor;
class LevelActor;

// The surveillance camera: its alarm light flashes red when it sees the guard; broken, it lets
// Bubba run.
class AgentBubba10_CctvActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> redLight, greenLight, fineCCTV, brokenCCTV;
    Ref<AgentBubba10_BubbaActor> bubbActor;
    Ref<AudioSource> cameraAlarm;

    void Detect();
    void Green();
    void GetBroken();
    bool ReferencesSet() const;
};

}  // namespace game
