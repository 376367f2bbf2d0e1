#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The control console: takes the wheel's and the lever's inputs against its secret combination,
// one light pair per step; a wrong input starts the combination over, the whole of it opens the
// console ("correctCombination").
class AgentBubba5_ConsoleActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> torpedo, wheel, lever;
    Ref<Transform> paper, paperLastRef, lightsContainer;
    std::vector<std::string> correctSteps;
    int currentStep = 0;
    Ref<AudioSource> openSound, paperSound;
    Coroutine resetRoutine;

    void StepCheck(const std::string& step);
    bool ReferencesSet() const;

private:
    void UpdateLights(bool correct);
    Routine ResetRoutine(float delay);
    void ResetControls();
    void DisplayThePaper();
    static void Halt(GameObject* control);
};

}  // namespace game
