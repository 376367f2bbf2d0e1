#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// One of the two joysticks of the panel: each touch steps it one of its six positions on (after
// the last it wraps to the first); both on their goals open the panel.
class AlineInvasion15_JoystickActor : public InteractableObjectsActorAbstract {
public:
    // Five lights: the first (position) of them are lit.
    std::vector<Ref<GameObject>> levelImages;
    // Positions 0 to 5.
    std::vector<Ref<Transform>> levelPosTransforms;
    Ref<AlineInvasion15_JoystickActor> otherJoystick;
    // Steps since the last reset; only its value mod 6 counts.
    int level = 0;
    int goalLevel = 0;
    Ref<AudioSource> progressSound, regressSound, warSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Back to the first position, every light off.
    void ResetLevels();
    void LevelSuccessful() {}

private:
    void MoveTheJoystick();
    void LevelUPImageUpdate();
    void CheckIfLevelFinished();
};

}  // namespace game
