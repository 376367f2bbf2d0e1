/*
 * Holds what the dragon needs to react to the cut lock: points, limbs, sounds and the sequences
 * that move them. Control arrives through Smell(), which the hair actor calls once its own move to
 * the smelling point has completed.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon3_AryaActor;
// The hair actor's header refers back to this class in the same way, so including each other would
// make a cycle.
class QuestForZorbelDragon3_HairActor;

// The dragon: sniffs Ned's hair three times and walks off to find him.
class QuestForZorbelDragon3_DragonActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> head, headSmellRef1, headSmellRef2, walkTargetPoint;
    Ref<QuestForZorbelDragon3_HairActor> hairActor;
    Ref<QuestForZorbelDragon3_AryaActor> aryaActor;
    Ref<Transform> frontLeg1, frontLeg2, backLeg1, backLeg2;
    Ref<Transform> frontLeg1Ref1, frontLeg1Ref2, frontLeg2Ref1, frontLeg2Ref2, backLeg1Ref1, backLeg1Ref2, backLeg2Ref1,
        backLeg2Ref2;
    Ref<Transform> tail, tailRef1, tailRef2;
    Ref<AudioSource> sniff, walk;
    Sequence smellingSequence;
    Sequence leg1Sequence, leg2Sequence, leg3Sequence, leg4Sequence, tailSequence;

    void Smell();
    bool ReferencesSet() const;

private:
    void DragonWalkProcess();
};

}  // namespace game
