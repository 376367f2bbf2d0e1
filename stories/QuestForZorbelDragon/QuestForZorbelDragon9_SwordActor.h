#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon9_LeverActor;

// Arya's sword, which fits the lever in place of its handle.
class QuestForZorbelDragon9_SwordActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> leverRef;
    Ref<QuestForZorbelDragon9_LeverActor> leverActor;
    Sequence leverOpen;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void LeverOpenAnim();
};

}  // namespace game
