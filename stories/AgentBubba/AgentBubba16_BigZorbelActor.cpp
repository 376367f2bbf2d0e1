/*
 * Plays the attack on Bubba and the later crash as tweens on this object's own transform. Attack
 * moves it under the stick point, then sets off Bubba's panic and the endless wobble of the parts.
 * HitTheWall moves it under hitParent, swaps bb1 for bb2 and reports the "bubbaRun" task last.
 */
#include "stories/AgentBubba/AgentBubba16_BigZorbelActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba16_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba16_BigZorbelActor::ReferencesSet() const {
    return agentbubba::AllSet(bubbaStickRef, hitParent, bb1, bb2, hitEffect, cracks, levelActor, bubbaActor,
                              laughSound, crashSound) &&
           !bigZorbelParts.empty();
}

void AgentBubba16_BigZorbelActor::Attack() {
    agentbubba::SetShown(bb1.get(), true);
    LevelActor::CheckIfSoundOnAndPlay(laughSound.get());
    // The parent changes before the tweens start, so local zero already means the stick point and
    // both slides end exactly on it.
    if (bubbaStickRef) transform()->SetParent(bubbaStickRef.get(), true);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f).OnComplete([this] {
        if (bubbaActor) bubbaActor->PanicActive();
    });
    Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f).OnComplete([this] { StartBigZorbelRotation(); });
}

void AgentBubba16_BigZorbelActor::StartBigZorbelRotation() {
    for (const Ref<Transform>& part : bigZorbelParts) {
        if (!part) continue;
        float z = part->localEulerAngles().z;
        // Folds the angle into a signed range: 350 becomes -10, so that part swings between -15
        // and -5.
        if (z > 180.0f) z -= 360.0f;
        // Each part draws its own duration, so the parts drift out of step. The loop count of -1
        // keeps them swinging with no end.
        Tweens::LocalRotate(part.get(), {0, 0, z + 5.0f}, Random::Range(0.1f, 0.3f))
            .From(Vector3{0, 0, z - 5.0f})
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void AgentBubba16_BigZorbelActor::HitTheWall() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(crashSound.get());
        agentbubba::SetShown(cracks.get(), true);
        if (hitParent) transform()->SetParent(hitParent.get(), true);
        agentbubba::SetShown(hitEffect.get(), true);
        ExtensionMethods::ReplaceWith(bb1.get(), bb2.get());
    });
    s.AppendInterval(0.3f).AppendCallback([this] { agentbubba::SetShown(hitEffect.get(), false); });
    // By now the first callback has changed the parent, so local zero is the place at hitParent.
    s.Append(Tweens::LocalMove(transform(), Vector3::zero(), 0.3f)).Join(Tweens::LocalRotate(transform(), Vector3::zero(), 0.3f));
    s.AppendCallback([this] { agentbubba::CompleteTask(levelActor.get(), "bubbaRun"); });
}

}  // namespace game
