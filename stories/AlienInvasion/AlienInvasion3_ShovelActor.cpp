/*
 * Plays the dig after the shovel is dropped, then shows its result. ObjectProcess queues the three
 * poses of one stroke and repeats them; DugOut runs only from the completion callback, so the
 * mounds, Emily, Smith's face and the task all wait for the last stroke.
 */
#include "stories/AlienInvasion/AlienInvasion3_ShovelActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void AlienInvasion3_ShovelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (digAnchor) transform()->SetParent(digAnchor.get());
    digSequence = Tweens::NewSequence();
    digSequence.Append(MoveTo(transform(), shovelDigRef1.get(), 0.2f));
    digSequence.Join(RotateTo(transform(), shovelDigRef1.get(), 0.2f));
    digSequence.Append(MoveTo(transform(), shovelDigRef2.get(), 0.2f));
    digSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(digSound.get()); });
    digSequence.Join(RotateTo(transform(), shovelDigRef2.get(), 0.2f));
    digSequence.Append(MoveTo(transform(), shovelDigRef3.get(), 0.2f));
    digSequence.Join(RotateTo(transform(), shovelDigRef3.get(), 0.2f));
    // The sound callback is inside the loop, so it is reached once in each of the three strokes.
    digSequence.SetLoops(3);
    digSequence.OnComplete([this] { DugOut(); });
}

void AlienInvasion3_ShovelActor::DugOut() {
    MoveTo(transform(), shovelDigRef4.get(), 0.3f);
    agentbubba::SetShown(hill1.get(), false);
    agentbubba::SetShown(hill2.get(), false);
    // Zero duration: Emily is at her mark as soon as the mounds vanish.
    MoveTo(emily.get(), emilyAppearRef.get(), 0.0f);
    SwitchStates(smithFace1.get(), smithFace2.get());
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

}  // namespace game
