/*
 * Plays the bat's swing as a single tween sequence after the base class has processed the
 * interaction, and calls the rat out shortly after the blow.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho2_BaseBallBatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_RatActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void SmithJoeVWho2_BaseBallBatActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Transform* bat = transform();
    hitSequence = Tweens::NewSequence();
    hitSequence.Append(MoveTo(bat, batRef1.get(), 0.3f));
    // Join runs the turn alongside the move, so both end at 0.3 s; a second Append would wait for
    // the move.
    hitSequence.Join(RotateTo(bat, batRef1.get(), 0.3f));
    hitSequence.AppendInterval(0.8f);
    hitSequence.Append(RotateTo(bat, batRef2.get(), 0.15f));
    hitSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(hitSound.get()); });
    hitSequence.AppendInterval(0.3f);
    // Comes at 0.3 + 0.8 + 0.15 + 0.3 = 1.55 s, so the rat reacts 0.3 s after the hit sound.
    hitSequence.AppendCallback([this] {
        if (ratActor) ratActor->Appear();
    });
    hitSequence.AppendInterval(0.3f);
    hitSequence.Append(MoveTo(bat, batStartRef.get(), 0.3f));
    hitSequence.Join(RotateTo(bat, batStartRef.get(), 0.3f));
}

}  // namespace game
