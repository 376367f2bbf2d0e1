/*
 * Takes the scent and sets off. Smell loops a head movement with a sniffing sound, and its
 * completion drops the hair, cheers Arya and calls DragonWalkProcess. That starts the walk and the
 * leg and tail loops together, and completes the task "searchingNed" on a timer of its own.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_DragonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_HairActor.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon3_DragonActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, head, headSmellRef1, headSmellRef2, walkTargetPoint, hairActor, aryaActor,
                              frontLeg1, frontLeg2, backLeg1, backLeg2, frontLeg1Ref1, frontLeg1Ref2, frontLeg2Ref1,
                              frontLeg2Ref2, backLeg1Ref1, backLeg1Ref2, backLeg2Ref1, backLeg2Ref2, tail, tailRef1,
                              tailRef2, sniff, walk);
}

void QuestForZorbelDragon3_DragonActor::Smell() {
    Sequence s = Tweens::NewSequence();
    // Part of the loop, so the sound is requested at the start of each of the three passes.
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(sniff.get()); });
    s.Append(RotateTo(head.get(), headSmellRef2.get(), 0.25f));
    s.Append(RotateTo(head.get(), headSmellRef1.get(), 0.25f));
    // Three passes of 0.5 seconds: the scent is taken after 1.5 seconds, and since a pass ends on
    // headSmellRef1, the head is then back at that angle.
    s.SetLoops(3).OnComplete([this] {
        if (sniff) sniff->Stop();
        if (hairActor) hairActor->FallGroundAfterSmelling();
        if (aryaActor) aryaActor->GetHappy();
        DragonWalkProcess();
    });
    smellingSequence = s;
}

void QuestForZorbelDragon3_DragonActor::DragonWalkProcess() {
    LevelActor::CheckIfSoundOnAndPlay(walk.get());
    // A turn to where it already faces: the dragon sets off without turning, and the task
    // follows a second later.
    Tweens::Rotate(transform(), transform()->eulerAngles(), 1.0f).OnComplete([this] {
        // Comes one second into the five-second walk, not at its end.
        agentbubba::CompleteTask(levelActor.get(), "searchingNed");
    });
    agentbubba::MoveTo(transform(), walkTargetPoint.get(), 5.0f);
    // The durations run from 0.3 to 0.5 seconds, all different, so the limbs drift out of step
    // with one another.
    agentbubba::TiptoeLoop(frontLeg1.get(), frontLeg1Ref2.get(), frontLeg1Ref1.get(), 0.3f);
    agentbubba::TiptoeLoop(frontLeg2.get(), frontLeg2Ref2.get(), frontLeg2Ref1.get(), 0.4f);
    agentbubba::TiptoeLoop(backLeg1.get(), backLeg1Ref2.get(), backLeg1Ref1.get(), 0.35f);
    agentbubba::TiptoeLoop(backLeg2.get(), backLeg2Ref2.get(), backLeg2Ref1.get(), 0.45f);
    agentbubba::TiptoeLoop(tail.get(), tailRef2.get(), tailRef1.get(), 0.5f);
}

}  // namespace game
