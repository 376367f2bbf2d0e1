#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon6_LockActor;

// The cage's key, carried by a guard: dropped, it can be taken to the lock and turned.
class QuestForZorbelDragon6_KeyActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon6_LockActor> lockActor;
    Ref<Transform> keyFallRef, keyLockRef1, keyLockRef2;
    Ref<AudioSource> keyUnlockSound;
    Sequence unlockSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void FallOnTheGround();
    void UnlockProcess();
    bool ReferencesSet() const;
};

}  // namespace game
