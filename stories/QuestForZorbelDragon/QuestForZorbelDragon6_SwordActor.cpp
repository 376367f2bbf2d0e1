/*
 * Plays the sword's swing as one tween sequence that also drives the scene: the sword flies to the
 * ropes, cuts them one after the other, sets the log falling and then returns. Start must have
 * stored the home position before ObjectProcess runs, because the last move goes back to it.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_SwordActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_RopeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_TimberActor.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon6_SwordActor::ReferencesSet() const {
    return agentbubba::AllSet(swordRef1, swordSwipeObj, swordSwipeObjRef, ropeActor1, ropeActor2, timberActor, swordSwing);
}

void QuestForZorbelDragon6_SwordActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
}

void QuestForZorbelDragon6_SwordActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), swordRef1.get(), 0.2f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(swordSwing.get()); });
    s.Append(RotateTo(swordSwipeObj.get(), swordSwipeObjRef.get(), 0.15f));
    // Counted from the start of the sequence, the swing ends at 0.2 + 0.15 = 0.35 s and cuts the
    // first rope; the second follows at 0.42 s and the log is released at 0.5 s.
    s.AppendCallback([this] {
        if (ropeActor1) ropeActor1->GetCut();
    });
    s.AppendInterval(0.07f);
    s.AppendCallback([this] {
        if (ropeActor2) ropeActor2->GetCut();
    });
    s.AppendInterval(0.08f);
    s.AppendCallback([this] {
        if (timberActor) timberActor->TimberGO();
    });
    s.Append(RotateTo(swordSwipeObj.get(), swordRef1.get(), 0.25f));
    s.AppendInterval(0.15f);
    s.Append(Tweens::Move(transform(), startPos, 0.6f));
    attackSequence = s;
}

}  // namespace game
