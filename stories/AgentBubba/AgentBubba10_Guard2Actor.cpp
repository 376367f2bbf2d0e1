/*
 * Plays the second guard's whole part as one tween sequence, started by the first guard. He walks
 * up, strikes, drops the bat and hands over to the walking pair. Steps run strictly one after
 * another, so changing a duration shifts everything behind it, including the calls into the other
 * actors.
 */
#include "stories/AgentBubba/AgentBubba10_Guard2Actor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba10_BaseballBatActor.h"
#include "stories/AgentBubba/AgentBubba10_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba10_GuardsActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

bool AgentBubba10_Guard2Actor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, hitPosRef, armToHit, armHitRef, armNormalRef, hitEffect, guard2Visual,
                              baseballBat, baseballBatRef, guardsActor, guard1Actor, baseballBatActor, detectSound,
                              hitSound, dragSound);
}

void AgentBubba10_Guard2Actor::CallTheGuard() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), hitPosRef.get(), 1.0f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(detectSound.get()); }).AppendInterval(0.15f);
    s.Append(RotateTo(armToHit.get(), armHitRef.get(), 0.05f));
    // The blow lands 1.2 s in: 1 s of walking, a 0.15 s pause and a 0.05 s swing.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        SetShown(hitEffect.get(), true);
    });
    // Fall() runs a sequence of its own, so the first guard drops while this arm swings back.
    s.AppendInterval(0.1f).AppendCallback([this] {
        SetShown(hitEffect.get(), false);
        if (guard1Actor) guard1Actor->Fall();
    });
    s.Append(RotateTo(armToHit.get(), armNormalRef.get(), 0.2f));
    s.Append(MoveTo(baseballBat.get(), baseballBatRef.get(), 0.2f)).Join(RotateTo(baseballBat.get(), baseballBatRef.get(), 0.2f));
    s.AppendCallback([this] {
        SetShown(baseballBat.get(), false);
        if (baseballBatActor) baseballBatActor->gameObject()->SetActive(true);
    });
    // At 2.7 s both single guards are hidden and the pair's own sequence starts in their place.
    s.AppendInterval(1.0f).AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(dragSound.get());
        if (guard1Actor) guard1Actor->Disappear();
        if (guardsActor) guardsActor->Activate();
        SetShown(guard2Visual.get(), false);
    });
    // The bat becomes interactable at 3.7 s, while the pair, whose walk takes 2.2 s, is still on
    // its way out.
    s.AppendInterval(1.0f).AppendCallback([this] {
        if (auto* bat = baseballBatActor ? baseballBatActor->GetComponent<InteractibleObjectActor>() : nullptr)
            bat->interactable = true;
    });
}

}  // namespace game
