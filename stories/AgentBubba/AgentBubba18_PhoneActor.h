#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class AgentBubba18_BubbaActor;
class LevelActor;

// Bubba's phone: one more bar for each fix; three bars and he can call.
class AgentBubba18_PhoneActor : public Behaviour {
public:
    std::vector<Ref<Image>> signalLevels;
    int signalLevel = 0;
    Ref<AgentBubba18_BubbaActor> bubbaActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> boostSound;

    void IncreaseSignal();
    void SignalActivate(Image* signal);
    bool ReferencesSet() const;
};

}  // namespace game
