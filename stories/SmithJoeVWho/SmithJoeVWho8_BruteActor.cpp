/*
 * Walks the brute to his hitting place and ends the level one of two ways. Start's walk finishes
 * in Strike, which fells Smith, then Joe, and loses; GetRose breaks the walk off and leads through
 * FallInLove to the win. The striking flag decides between them, and the rose reads it too.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho8_BruteActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho8_BruteActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(startSound.get());
    agentbubba::MoveTo(transform(), bruteHitRef.get(), 6.0f).SetEase(Ease::Linear).OnComplete([this] { Strike(); });
}

void SmithJoeVWho8_BruteActor::Strike() {
    // Set before the first blow is queued, so a rose dropped during the wind-up is already too
    // late.
    striking = true;
    Transform* left = arm1 ? arm1->transform() : nullptr;
    Transform* right = arm2 ? arm2->transform() : nullptr;
    hitSequence = Tweens::NewSequence();
    for (int blow = 0; blow < 2; ++blow) {
        if (blow == 1) hitSequence.AppendInterval(0.3f);
        smithjoevwho::AppendBlow(hitSequence, left, right, armRef1.get(), armRef2.get());
        // The blow number is captured by value because the callback runs long after the loop has
        // ended.
        hitSequence.AppendCallback([this, blow] {
            LevelActor::CheckIfSoundOnAndPlay(startSound.get());
            if (blow == 0) {
                if (smithActor) smithActor->Die();
                return;
            }
            if (joeActor) joeActor->Die();
            // Only the second blow loses the level, so both men are down first.
            if (levelActor) levelActor->TriggerLose(0.5f);
        });
    }
}

// A rose that comes after the first blow would win a level already being lost.
void SmithJoeVWho8_BruteActor::GetRose() {
    if (striking) return;
    LevelActor::CheckIfSoundOnAndPlay(romanticSound.get());
    SetShown(roseArm.get(), true);
    SetShown(arm1.get(), false);
    SetShown(arm2.get(), false);
    // Without this the walk would still reach its end and call Strike on a brute who has the rose.
    Tweens::Kill(transform());
    StartCoroutine(FallInLove());
}

Routine SmithJoeVWho8_BruteActor::FallInLove() {
    co_await WaitForSeconds{1.0f};
    SetShown(roseArm.get(), false);
    SetShown(arm3.get(), true);
    SetShown(rose.get(), true);
    if (levelActor) levelActor->TriggerWin();
    SetShown(face1.get(), false);
    SetShown(face2.get(), true);
}

}  // namespace game
