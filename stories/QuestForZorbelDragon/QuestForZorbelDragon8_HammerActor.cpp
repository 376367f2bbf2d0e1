/*
 * Turns a drop of the hammer into one blow on the nail. ObjectProcess starts the swing, a callback
 * inside it calls the nail's GotHit, and the swing back then allows another blow. When the nail is
 * fully in, it calls HitCompleted from inside that same callback, which ends the swing early and
 * retires the hammer.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_HammerActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_NailActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon8_HammerActor::ReferencesSet() const {
    auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(hitRotRef1, hitRotRef2, startRef, nailActor, hitHammerSound) && object &&
           object->targetObject;
}

void QuestForZorbelDragon8_HammerActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
    startEuler = transform()->eulerAngles();
}

void QuestForZorbelDragon8_HammerActor::ObjectProcess(LevelTaskOfficer* officer) {
    // The test comes before the base handler, so a drop during a blow or after the last one has no
    // effect at all.
    if (!canHit || hitting) return;
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    HitTheNail();
}

void QuestForZorbelDragon8_HammerActor::HitTheNail() {
    hitting = true;
    MoveTo(transform(), hitRotRef1.get(), 0.4f);
    RotateTo(transform(), hitRotRef1.get(), 0.4f);
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(transform(), hitRotRef2.get(), 0.15f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitHammerSound.get());
        // On the final blow GotHit calls HitCompleted, which kills this very sequence, so the
        // steps below run only after an earlier blow.
        if (nailActor) nailActor->GotHit();
    });
    s.AppendInterval(0.2f);
    s.Append(RotateTo(transform(), hitRotRef1.get(), 0.4f));
    s.AppendCallback([this] {
        agentbubba::TakeInput(this);
        // Cleared about 0.75 seconds into the sequence (0.15 down, 0.2 pause, 0.4 back), so blows
        // cannot overlap.
        hitting = false;
    });
    hammerWorkSequence = s;
}

void QuestForZorbelDragon8_HammerActor::HitCompleted() {
    // The rest of the blow never runs, so the hammer stays "hitting" and takes no more blows.
    hammerWorkSequence.Kill();
    // ObjectProcess now returns at once, and the touchable below loses both its target and its
    // interactable flag.
    canHit = false;
    Tweens::Move(transform(), startPos, 0.3f);
    RotateTo(transform(), startRef.get(), 0.3f);
    if (auto* object = relatedInteractableActor.get()) {
        object->targetObject = nullptr;
        object->interactable = false;
    }
}

}  // namespace game
