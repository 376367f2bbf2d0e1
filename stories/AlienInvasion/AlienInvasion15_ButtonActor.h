#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlineInvasion15_JoystickActor;
class LevelActor;

// The reset button: pressed once, it sends its joystick back to its first position.
class AlienInvasion15_ButtonActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<AlineInvasion15_JoystickActor> joystickActor;
    Ref<Transform> buttonPushedRef, button;
    Vector3 startPos;
    Ref<AudioSource> pushSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
