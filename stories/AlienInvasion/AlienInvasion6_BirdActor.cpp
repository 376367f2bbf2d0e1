/*
 * A drop sets off a chain in which each stage starts from the completion of the one before: the
 * flight to the lock, the picking, then Ending. The level's task is therefore reported only after
 * the last round of picking.
 */
#include "stories/AlienInvasion/AlienInvasion6_BirdActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;

void AlienInvasion6_BirdActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
}

void AlienInvasion6_BirdActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    MoveTo(transform(), lockRef1.get(), 0.2f).OnComplete([this] { UnlockProcess(); });
}

void AlienInvasion6_BirdActor::UnlockProcess() {
    LevelActor::CheckIfSoundOnAndPlay(lockPickSound.get());
    unlockSequence = Tweens::NewSequence();
    // In the first round the bird is already at lockRef1, so this step is a pause of 0.25 s.
    unlockSequence.Append(MoveTo(transform(), lockRef1.get(), 0.25f));
    unlockSequence.Append(MoveTo(transform(), lockRef2.get(), 0.25f));
    unlockSequence.Append(MoveTo(transform(), lockRef3.get(), 0.25f));
    unlockSequence.SetLoops(3);
    unlockSequence.OnComplete([this] { Ending(); });
}

void AlienInvasion6_BirdActor::Ending() {
    // Nothing waits for this flight home: the looks change and the task completes while the bird
    // is still on its way.
    Tweens::Move(transform(), startPos, 0.2f);
    SwitchStates(lock1.get(), unlock1.get());
    SwitchStates(lock2.get(), unlock2.get());
    agentbubba::SetShown(doorOpen.get(), true);
    LevelActor::CheckIfSoundOnAndPlay(openDoorSound.get());
    SwitchStates(smithFace1.get(), smithFace2.get());
    SwitchStates(smithArm1.get(), smithArm2.get());
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

}  // namespace game
