#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba4_BubbaActor;
class LevelActor;

// The parking spot: once unlocked it plays its reveal steps and shows the new car with shining
// stars ("carRevealed").
class AgentBubba4_ParkSpotActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AgentBubba4_BubbaActor> bubbaActor;
    Ref<AudioSource> carRevealSound;
    std::vector<Ref<Transform>> switchProcessesList;
    Ref<GameObject> oldCar, newCar;
    float switchProcessFrequency = 0.15f;
    float minScale = 0.85f;
    float maxScale = 1.15f;
    float scaleDuration = 0.8f;
    float rotationAngle = 8.0f;
    float rotationDuration = 1.2f;

    void SwitchTheCar();
    void PlayShine(Transform* starsContainer);
    void StopShine(Transform* starsContainer);
    bool ReferencesSet() const;
};

}  // namespace game
