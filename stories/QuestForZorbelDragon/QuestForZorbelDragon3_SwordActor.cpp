/*
 * Plays the sword's cut as one sequence: it moves to the striking position, turns through three
 * angles, drops the hair between the second and the third, and returns to rest. ObjectProcess()
 * builds the whole chain at once, but the callbacks run later, at their places in it.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_SwordActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_HairActor.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon3_SwordActor::ReferencesSet() const {
    return agentbubba::AllSet(swordStartRef, swordRef1, swordRef2, swordRef3, swordPivot, hairActor, swing);
}

void QuestForZorbelDragon3_SwordActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Transform* sword = transform();
    Sequence s = Tweens::NewSequence();
    // Reparenting has to come before the move, which aims at local zero: under swordRef1 that is
    // the striking position, under the old parent it would be another place.
    s.AppendCallback([this] {
        if (swordRef1) transform()->SetParent(swordRef1.get(), true);
    });
    s.Append(Tweens::LocalMove(sword, Vector3::zero(), 0.2f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(swing.get()); });
    s.Join(RotateTo(swordPivot.get(), swordRef1.get(), 0.2f));
    s.AppendInterval(0.15f);
    s.Append(RotateTo(swordPivot.get(), swordRef2.get(), 0.2f));
    s.AppendCallback([this] {
        if (hairActor) hairActor->FallGround();
    });
    s.AppendInterval(0.15f);
    s.Append(RotateTo(swordPivot.get(), swordRef3.get(), 0.3f));
    // With swordStartRef as parent again, the move to local zero brings the sword home.
    s.AppendCallback([this] {
        if (swordStartRef) transform()->SetParent(swordStartRef.get(), true);
    });
    s.Join(Tweens::LocalMove(sword, Vector3::zero(), 0.2f));
    s.Join(RotateTo(swordPivot.get(), swordStartRef.get(), 0.2f));
    hairCutSequence = s;
}

}  // namespace game
