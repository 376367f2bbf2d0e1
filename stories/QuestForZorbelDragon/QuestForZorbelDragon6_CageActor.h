/*
 * Declares the cage's actor, which the lock tells to open and which then releases Ned.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon6_NedActor;

// The cage Ned is locked in.
class QuestForZorbelDragon6_CageActor : public Behaviour {
public:
    Ref<QuestForZorbelDragon6_NedActor> nedActor;
    Ref<GameObject> doorClosed, doorOpened;
    // Holds the running sequence after OpenTheDoor has returned.
    Sequence freeNedSequence;

    void OpenTheDoor();
    bool ReferencesSet() const;
};

}  // namespace game
