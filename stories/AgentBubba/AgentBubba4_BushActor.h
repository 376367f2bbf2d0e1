#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba4_CarKeyActor;
class LevelActor;

// The row of bushes hiding the car: hands each placed bush the next target place; the second
// "TargetBush" moved clears the rest by itself, and four placed bushes free the key's way.
class AgentBubba4_BushActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AgentBubba4_CarKeyActor> carKeyActor;
    Ref<AudioSource> placeSound;
    Ref<Transform> bushTargets;
    std::vector<Ref<Transform>> bushes;
    int placedBushCounter = 0;
    int targetBushCount = 0;

    // The place for the bush just placed, or null when the row has no free place left.
    Transform* BushPlaced(const std::string& bushName);
    bool ReferencesSet() const;
};

}  // namespace game
