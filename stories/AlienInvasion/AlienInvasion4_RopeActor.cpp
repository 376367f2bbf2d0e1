/*
 * Plays both ropes with one class, step choosing the part. The first flies to the waist, parents
 * the alien to the second, shows that one, sets its step to 2 and destroys itself. The second,
 * dropped at the hook, lifts the alien, sends the ship button to its place, changes Smith and
 * finishes the task.
 */
#include "stories/AlienInvasion/AlienInvasion4_RopeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion4_AlienActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

void AlienInvasion4_RopeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (step == 1) Bind();
    else if (step == 2) Hang();
}

void AlienInvasion4_RopeActor::Bind() {
    MoveTo(transform(), ropeRef.get(), 0.2f).OnComplete([this] {
        LevelActor::CheckIfSoundOnAndPlay(ropeBindSound.get());
        if (alienActor) alienActor->SetParent();
        SetShown(rope2.get(), true);
        if (auto* second = rope2 ? rope2->GetComponent<AlienInvasion4_RopeActor>() : nullptr) second->step = 2;
        // Comes last, since the lines above still read this rope's own fields.
        Destroy(gameObject());
    });
}

void AlienInvasion4_RopeActor::Hang() {
    hangSequence = Tweens::NewSequence();
    hangSequence.Append(MoveTo(transform(), ropeRef2.get(), 0.2f));
    hangSequence.Append(RotateTo(transform(), ropeRef2.get(), 0.2f));
    hangSequence.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(ropeHangSound.get());
        SwitchStates(hook1.get(), hook2.get());
        SetShown(button.get(), true);
    });
    hangSequence.Append(MoveTo(button.get(), buttonRef.get(), 0.2f));
    hangSequence.Join(RotateTo(button.get(), buttonRef.get(), 0.2f));
    hangSequence.AppendCallback([this] { SwitchStates(smithFace1.get(), smithFace2.get()); });
    hangSequence.AppendCallback([this] { SwitchStates(smithLeftArm1.get(), smithLeftArm2.get()); });
    hangSequence.AppendCallback([this] { SetShown(buttonRef.get(), true); });
    // Reached about 0.6 s after the drop: 0.2 for the rope's move, 0.2 for its turn and 0.2 for
    // the button's flight.
    hangSequence.AppendCallback([this] {
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
}

}  // namespace game
