#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class AlienInvasion18_BoardActor;
class AlienInvasion18_SmithActor;
class LevelActor;

// The alien guard: its detector shoots Smith the moment he is inside it, unless the board covers
// it.
class AlienInvasion18_AlienActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<RectTransform> detector, smith;
    Ref<GameObject> laser, hitSign, hitSignRef;
    Ref<AlienInvasion18_BoardActor> boardActor;
    Ref<AlienInvasion18_SmithActor> smithActor;
    bool caughtSmith = false;
    Sequence shootSequence;
    Ref<AudioSource> laserSound;

protected:
    void Update() override;

private:
    void ShootSmith();
};

}  // namespace game
