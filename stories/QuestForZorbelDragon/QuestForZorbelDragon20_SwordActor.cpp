/*
 * Plays the whole claw-cutting as one tween sequence built on touch. The sword object moves
 * between reference points while swordPivot does the turning, and callbacks placed between the
 * turns play the swing sound and hide the debris. The last step reports "Debris" once for both
 * cuts, about 4.9 seconds after the start.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_SwordActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon20_SwordActor::ReferencesSet() const {
    return agentbubba::AllSet(_zorbelDragonActor, swordRef1, swordRef2, swordRef3, swordPivot, swordStartRef, debris1,
                              debris2, swordSwingSound);
}

void QuestForZorbelDragon20_SwordActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    CutTheNails(officer);
}

void QuestForZorbelDragon20_SwordActor::CutTheNails(LevelTaskOfficer* officer) {
    // Copied into the last callback, which runs seconds after this method has returned and tests
    // it again before use.
    Ref<LevelTaskOfficer> reportTo = officer;
    auto swing = [this] { LevelActor::CheckIfSoundOnAndPlay(swordSwingSound.get()); };
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), swordRef1.get(), 0.2f));
    s.Append(RotateTo(swordPivot.get(), swordRef1.get(), 0.3f));
    s.AppendCallback(swing);
    s.Append(RotateTo(swordPivot.get(), swordRef2.get(), 0.15f));
    // The first lump vanishes at 0.2 + 0.3 + 0.15 = 0.65 seconds, as the stroke to swordRef2 ends;
    // the second follows at 2.1.
    s.AppendCallback([this] { agentbubba::SetShown(debris1.get(), false); });
    s.AppendInterval(0.3f);
    s.Append(RotateTo(swordPivot.get(), swordRef1.get(), 0.3f));
    s.AppendInterval(0.2f);
    s.Append(MoveTo(transform(), swordRef3.get(), 0.2f));
    s.Append(RotateTo(swordPivot.get(), swordRef1.get(), 0.3f));
    s.AppendCallback(swing);
    s.Append(RotateTo(swordPivot.get(), swordRef2.get(), 0.15f));
    s.AppendCallback([this] { agentbubba::SetShown(debris2.get(), false); });
    s.AppendInterval(0.3f);
    s.Append(RotateTo(swordPivot.get(), swordRef1.get(), 0.3f));
    s.AppendCallback([this] {
        // Reparented first, so that the local move to zero below ends exactly on swordStartRef.
        if (swordStartRef) transform()->SetParent(swordStartRef.get(), true);
    });
    s.Append(Tweens::LocalMove(transform(), Vector3::zero(), 0.2f));
    // Joined, so the turn back runs during the move home and not after it.
    s.Join(RotateTo(swordPivot.get(), swordStartRef.get(), 0.2f));
    s.AppendInterval(2.0f);
    s.AppendCallback([reportTo] {
        if (reportTo) reportTo->TaskIsCompleted("Debris");
    });
    swordSequence = s;
}

}  // namespace game
