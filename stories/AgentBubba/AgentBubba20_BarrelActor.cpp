/*
 * Slides the dropped barrel into its place and later flings it at the big Zorbel. The placed flag
 * links the two halves: Bubba's Fall reads it and calls Fly only when it is set, and Fly in turn
 * triggers GetDestroyed on the Zorbel at the moment of impact.
 */
#include "stories/AgentBubba/AgentBubba20_BarrelActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba20_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba20_BarrelActor::ReferencesSet() const {
    // AllSet comes first so that relatedInteractableActor is known to be set before its target is
    // read.
    return agentbubba::AllSet(relatedLvlActor, barrelFlyRef1, barrelFlyRef2, bigZorbelActor, flySound, hitSound,
                              relatedInteractableActor) &&
           relatedInteractableActor->targetObject;
}

void AgentBubba20_BarrelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* place = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    if (place) MoveTo(transform(), place->transform(), 0.2f);
    // Set at once, not when the slide ends, so a fall during those 0.2 seconds already counts as
    // caught.
    placed = true;
}

void AgentBubba20_BarrelActor::Fly() {
    LevelActor::CheckIfSoundOnAndPlay(flySound.get());
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), barrelFlyRef1.get(), 0.2f).SetEase(Ease::Linear));
    s.Join(RotateTo(transform(), barrelFlyRef1.get(), 0.2f).SetEase(Ease::Linear));
    // Runs at 0.2 seconds, on impact. The barrel's drop follows immediately and does not wait for
    // the Zorbel's own sequence.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        if (bigZorbelActor) bigZorbelActor->GetDestroyed();
    });
    s.Append(MoveTo(transform(), barrelFlyRef2.get(), 0.2f).SetEase(Ease::Linear));
    s.Join(RotateTo(transform(), barrelFlyRef2.get(), 0.2f).SetEase(Ease::Linear));
}

}  // namespace game
