/*
 * Moves Eddie into the doorway, then plays two shots in one sequence, Smith first and Joe second,
 * with the win triggered on Joe's hit.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho6_EddieBaddieActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho6_EddieBaddieActor::Appear() {
    agentbubba::MoveTo(transform(), appearRef.get(), 0.3f).OnComplete([this] {
        if (!muzzle) return;
        // Read on arrival because the muzzle moves with Eddie; without a muzzle there are no shots
        // and no win.
        const Vector3 at = muzzle->position();
        shootSequence = Tweens::NewSequence();
        smithjoevwho::AppendShot(shootSequence, bullet.get(), at, bulletSmithTarget.get(), 0.5f, shootSound.get(), [this] {
            if (smithActor) smithActor->GetShot();
        });
        // With this pause and the 0.5 s flight, Joe is hit 1.1 s after Smith.
        shootSequence.AppendInterval(0.6f);
        smithjoevwho::AppendShot(shootSequence, bullet.get(), at, bulletJoeTarget.get(), 0.5f, shootSound.get(), [this] {
            if (JoeActor) JoeActor->GetShot();
            if (relatedLevelActor) relatedLevelActor->TriggerWin();
        });
    });
}

}  // namespace game
