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

class LevelActor;

// The UFO at the end of the race: it takes off with the first who reaches it.
class AlienInvasion20_UfoActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    bool isFull = false;
    Ref<Transform> flyTarget;
    // Every alien, then Smith last.
    std::vector<Ref<Transform>> competitors;
    Ref<AudioSource> ufoFlySound;

    // "alien" or "smith" got there.
    void Reached(const std::string& reachedType);

private:
    void StopTheCompetitors();
    void Fly();
    void AlienReachedProcess();
    void SmithReachedProcess();
};

}  // namespace game
