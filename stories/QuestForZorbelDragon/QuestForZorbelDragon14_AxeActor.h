#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon14_StalagmiteActor;

// Arya's axe: locked until the stalagmite hangs over the Viking, then one swing knocks it down.
class QuestForZorbelDragon14_AxeActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> ref1, ref2, ref3;
    Ref<Transform> axe;
    Ref<Transform> endRef;
    Ref<QuestForZorbelDragon14_StalagmiteActor> stalagmiteActor;
    Ref<AudioSource> axeHitSound;
    Sequence axeHitSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void SwipeAxe();
};

}  // namespace game
