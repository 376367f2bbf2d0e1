/*
 * Declares the component that sets the level's threat going from Start, with no call from another
 * actor.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon7_AryaActor;
class QuestForZorbelDragon7_BrantActor;
class QuestForZorbelDragon7_NedActor;

// Brant's fire dragon: two seconds after the start it spits a fireball at Arya.
class QuestForZorbelDragon7_FireDragonActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> dragonChin, chinFireRef;
    // Must carry a QuestForZorbelDragon7_FireActor, which ReferencesSet checks; it may start
    // inactive, since the sequence activates it.
    Ref<GameObject> fire;
    Ref<QuestForZorbelDragon7_BrantActor> brantActor;
    Ref<QuestForZorbelDragon7_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon7_NedActor> nedActor;
    Ref<AudioSource> fireBallSound;
    Sequence fireSequence;
    // Holds x and y; the closing angle uses 0 for z.
    Vector2 chinStartEuler;

    bool ReferencesSet() const;

protected:
    void Start() override;
};

}  // namespace game
