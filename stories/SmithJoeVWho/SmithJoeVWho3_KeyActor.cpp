/*
 * Waits for ActivateTheKey to show it and let it be touched; a use then plays one sequence: to the
 * lock, a shake, back to where it lay, door open, both men sent off, win.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho3_KeyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho3_KeyActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Must be taken before any use, since ObjectProcess brings the key back here.
    startPos = transform()->position();
}

void SmithJoeVWho3_KeyActor::ActivateTheKey() {
    smithjoevwho::SetPictureOn(gameObject(), true);
    smithjoevwho::SetInteractable(this, true);
}

void SmithJoeVWho3_KeyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    doorOpenSequence = Tweens::NewSequence();
    doorOpenSequence.Append(agentbubba::MoveTo(transform(), keyRef.get(), 0.2f));
    doorOpenSequence.Append(smithjoevwho::Shake(transform(), 1.5f, 3.0f, 6, 90.0f));
    doorOpenSequence.Append(Tweens::Move(transform(), startPos, 0.3f));
    // Runs only when the key is back, so the door swap, the sound and both men's Go fall in the
    // same step.
    doorOpenSequence.AppendCallback([this] {
        SetShown(doorClosed.get(), false);
        SetShown(doorOpen.get(), true);
        LevelActor::CheckIfSoundOnAndPlay(doorOpenSound.get());
        if (smithActor) smithActor->Go();
        if (joeActor) joeActor->Go();
    });
    // Both men wait 1 s before moving, so at 1.5 s the win comes while they are 0.5 s into their
    // walks.
    doorOpenSequence.AppendInterval(1.5f);
    doorOpenSequence.AppendCallback([this] {
        if (levelActor) levelActor->TriggerWin();
    });
}

}  // namespace game
