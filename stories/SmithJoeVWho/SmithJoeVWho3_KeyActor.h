#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho3_JoeActor;
class SmithJoeVWho3_SmithActor;

// The key the rat has gnawed: used, it opens the door and Smith and Joe walk out.
class SmithJoeVWho3_KeyActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> doorClosed;
    Ref<GameObject> doorOpen;
    Ref<Transform> keyRef;
    Ref<SmithJoeVWho3_SmithActor> smithActor;
    Ref<SmithJoeVWho3_JoeActor> joeActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> doorOpenSound;
    Vector3 startPos;
    Sequence doorOpenSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The key is there to be taken.
    void ActivateTheKey();
};

}  // namespace game
