/*
 * Runs Smith's struggle from Start and, when Released is called, a separate sequence that hides
 * the ropes, drops him, flashes the hit effects and swaps smith1 for smith2.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho2_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho2_SmithActor::Start() { moveSequence = smithjoevwho::Struggle(transform()); }

// His struggle goes on: it turns the whole of him, freed or not.
void SmithJoeVWho2_SmithActor::Released() {
    fallSequence = Tweens::NewSequence();
    fallSequence.AppendCallback([this] {
        SetShown(rope1.get(), false);
        SetShown(rope2.get(), false);
    });
    // The move acts on smith1, not on this actor's own transform, which the struggle is still
    // turning. InQuart starts slowly and speeds up, as a falling body does.
    fallSequence.Append(agentbubba::MoveTo(smith1 ? smith1->transform() : nullptr, fallRef.get(), 0.3f).SetEase(Ease::InQuart));
    fallSequence.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
        SetShown(hitEffects.get(), true);
    });
    fallSequence.AppendInterval(0.15f);
    // The effects stay up for just the 0.15 s interval; the standing look replaces the fallen one
    // in the same step that hides them.
    fallSequence.AppendCallback([this] {
        SetShown(hitEffects.get(), false);
        SetShown(smith1.get(), false);
        SetShown(smith2.get(), true);
        LevelActor::CheckIfSoundOnAndPlay(standUpSound.get());
    });
}

}  // namespace game
