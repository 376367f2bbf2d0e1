/*
 * Declares the sword's touch handler, which needs two rope actors and the log actor to turn one
 * swing into the fall.
 */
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

class QuestForZorbelDragon6_RopeActor;
class QuestForZorbelDragon6_TimberActor;

// Arya's sword: tapped, it cuts both ropes that hold the log and goes back.
class QuestForZorbelDragon6_SwordActor : public InteractableObjectsActorAbstract {
public:
    // swordSwipeObj is the part that turns, to swordSwipeObjRef for the cut and then to swordRef1;
    // the whole sword moves to swordRef1 first.
    Ref<Transform> swordRef1, swordSwipeObj, swordSwipeObjRef;
    Ref<QuestForZorbelDragon6_RopeActor> ropeActor1, ropeActor2;
    Ref<QuestForZorbelDragon6_TimberActor> timberActor;
    Ref<AudioSource> swordSwing;
    Sequence attackSequence;
    // Set in Start, as the goal of the way back.
    Vector3 startPos;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
