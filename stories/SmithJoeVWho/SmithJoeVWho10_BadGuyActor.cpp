/*
 * Runs the gunner's fire as two tweens begun in Start, one blinking the fire effect and one
 * shaking the gun, until StopShooting ends both. The sequences are members because that call comes
 * later, from Eddie Baddie's actor.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho10_BadGuyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::SetShown;

void SmithJoeVWho10_BadGuyActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(miniGunSound.get());
    firingSequence = smithjoevwho::BlinkChildren(fireEffectContainer.get(), 0.05f);
    recoilSequence = Tweens::NewSequence();
    // One cycle is 0.05 s to mGRef2 and 0.05 s back to mGRef1, repeated until the sequence is
    // killed.
    recoilSequence.Append(MoveTo(machineGun.get(), mGRef2.get(), 0.05f));
    recoilSequence.Append(MoveTo(machineGun.get(), mGRef1.get(), 0.05f));
    recoilSequence.SetLoops(-1);
}

// The loop stops whatever the sound setting: it may have started before the setting changed.
void SmithJoeVWho10_BadGuyActor::StopShooting() {
    LevelActor::CheckIfSoundOnAndPlay(heySound.get());
    if (miniGunSound) miniGunSound->Stop();
    SetShown(face1.get(), false);
    SetShown(face2.get(), true);
    firingSequence.Kill();
    // The blink may be cut off with a child still showing, so the container is hidden too.
    SetShown(fireEffectContainer.get(), false);
    recoilSequence.Kill();
}

}  // namespace game
