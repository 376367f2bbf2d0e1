/*
 * Turns a tap on the key into one tween sequence: go to the start of the tape, run to its end
 * while the tape line is scaled along, then open the package and hide the line and the key's first
 * child. Opening sits in the last callback, so the package waits until the travel is over.
 */
#include "stories/AgentBubba/AgentBubba2_KeyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba2_PackageActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba2_KeyActor::ReferencesSet() const {
    return agentbubba::AllSet(keyStartRef, keyEndRef, keyLine, keyLineRef, packageActor, tearingBox);
}

void AgentBubba2_KeyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    KeyProcess();
}

void AgentBubba2_KeyActor::KeyProcess() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), keyStartRef.get(), 0.2f)).Join(RotateTo(transform(), keyStartRef.get(), 0.2f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(tearingBox.get()); });
    s.Append(MoveTo(transform(), keyEndRef.get(), keyTravelDuration).SetEase(Ease::Linear));
    // Joined to the move appended just before it, so both last keyTravelDuration; the same linear
    // ease keeps the line's scaling in step with the key.
    if (keyLine && keyLineRef)
        s.Join(Tweens::ScaleX(keyLine.get(), keyLineRef->localScale().x, keyTravelDuration).SetEase(Ease::Linear));
    s.AppendCallback([this] {
        if (packageActor) packageActor->OpenThePackage();
        agentbubba::SetShown(keyLine.get(), false);
        if (transform()->childCount() > 0) agentbubba::SetShown(transform()->GetChild(0), false);
    });
}

}  // namespace game
