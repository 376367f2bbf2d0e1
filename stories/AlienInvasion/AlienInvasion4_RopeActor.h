#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion4_AlienActor;

// A rope: the first ties the alien up and hands over to the second, which hangs him on the hook.
class AlienInvasion4_RopeActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> ropeRef;
    Ref<Transform> ropeRef2;
    Ref<Transform> buttonRef;
    Ref<Transform> button;
    Ref<AlienInvasion4_AlienActor> alienActor;
    Ref<GameObject> hook1;
    Ref<GameObject> hook2;
    Ref<GameObject> rope2;
    Ref<GameObject> smithFace1;
    Ref<GameObject> smithFace2;
    Ref<GameObject> smithLeftArm1;
    Ref<GameObject> smithLeftArm2;
    // 1 for the first rope, 2 for the second.
    int step = 1;
    Sequence hangSequence;
    Ref<AudioSource> ropeBindSound;
    Ref<AudioSource> ropeHangSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void Bind();
    void Hang();
};

}  // namespace game
