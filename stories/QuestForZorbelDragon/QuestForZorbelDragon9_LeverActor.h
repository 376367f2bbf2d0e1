#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon9_CageActor;

// The cage lever: its handle torn off, it works again with the sword set in as a new one.
class QuestForZorbelDragon9_LeverActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> handle, handleRef1;
    Ref<Transform> normalHandle, swordHandle, swordHandleRef, swordVisual;
    Ref<GameObject> brokenHandle;
    Ref<QuestForZorbelDragon9_CageActor> cageActor;
    Sequence swordHandleSequence;
    Ref<AudioSource> stickSwordSound;
    bool leverUsed = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void HandleOpen();
    void GetBroken();
    void ActivateSwordHandle();
    bool ReferencesSet() const;

private:
    void SwordHandleTurnON();
};

}  // namespace game
