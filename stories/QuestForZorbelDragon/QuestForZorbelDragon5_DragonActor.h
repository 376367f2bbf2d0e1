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

class QuestForZorbelDragon5_AryaActor;

// The dragon between two Vikings: each touch turns it about, its tail slaps whoever walks into it.
class QuestForZorbelDragon5_DragonActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> dragon, tail, tailRef1, tailRef2;
    Ref<QuestForZorbelDragon5_AryaActor> aryaActor;
    Ref<AudioSource> turn, slap, battle;
    Vector3 tailStartEuler;
    bool dead = false;
    Sequence tailHitSequence;
    int killedEnemyCounter = 0;
    float nextTurn = 0.0f;
    float turnFrequency = 0.2f;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void HitTheViking(Transform* viking);
    bool ReferencesSet() const;
};

}  // namespace game
