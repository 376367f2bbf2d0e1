/*
 * Takes the key from the guard's belt to the lock in three stages. FallOnTheGround drops it and
 * makes it interactable, ObjectProcess brings it to the lock, and UnlockProcess turns it and then
 * opens the lock. Each stage ends in a completion callback that allows or starts the next.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_KeyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_LockActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon6_KeyActor::ReferencesSet() const {
    return agentbubba::AllSet(lockActor, keyFallRef, keyLockRef1, keyLockRef2, keyUnlockSound);
}

void QuestForZorbelDragon6_KeyActor::FallOnTheGround() {
    if (!keyFallRef) return;
    // Leaves the guard first, so that his own movement no longer carries the key along.
    transform()->SetParent(keyFallRef.get(), true);
    MoveTo(transform(), keyFallRef.get(), 0.2f);
    RotateTo(transform(), keyFallRef.get(), 0.2f).OnComplete([this] {
        if (auto* object = GetComponent<InteractibleObjectActor>()) object->interactable = true;
    });
}

void QuestForZorbelDragon6_KeyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!keyLockRef1) return;
    RotateTo(transform(), keyLockRef1.get(), 0.2f);
    // The size changes at once, while turn and move take 0.2 s side by side; the unlocking waits
    // for the move.
    Tweens::Scale(transform(), keyLockRef1->localScale(), 0.0f);
    MoveTo(transform(), keyLockRef1.get(), 0.2f).OnComplete([this] { UnlockProcess(); });
}

void QuestForZorbelDragon6_KeyActor::UnlockProcess() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(keyUnlockSound.get()); });
    s.Append(MoveTo(transform(), keyLockRef2.get(), 0.15f));
    s.Append(MoveTo(transform(), keyLockRef1.get(), 0.15f));
    // Belongs to the whole sequence, so the lock opens after the third round and not after each.
    s.SetLoops(3).OnComplete([this] {
        if (lockActor) lockActor->Unlock();
        if (keyUnlockSound) keyUnlockSound->Stop();
        if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
    });
    unlockSequence = s;
}

}  // namespace game
