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

class QuestForZorbelDragon8_NailActor;

// The hammer: dropped on the nail it strikes one blow; two blows drive the nail in.
class QuestForZorbelDragon8_HammerActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> hitRotRef1, hitRotRef2, startRef;
    Ref<QuestForZorbelDragon8_NailActor> nailActor;
    Ref<AudioSource> hitHammerSound;
    Sequence hammerWorkSequence;
    Vector3 startPos, startEuler;
    bool canHit = true;
    bool hitting = false;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The nail is in: back to rest for good.
    void HitCompleted();
    bool ReferencesSet() const;

private:
    void HitTheNail();
};

}  // namespace game
