/*
 * Animates a guard in two stages: GetScared swaps his brows, then Die spins him through the air
 * while he drops what he carries. The firstViking flag picks what falls: a helmet, or a shield
 * together with the key. Spin and flight are separate sequences, so the end of the flight has to
 * stop the spin.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_VikingActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_KeyActor.h"

namespace game {

bool QuestForZorbelDragon6_VikingActor::ReferencesSet() const {
    // Checks just what this guard drops, so a first Viking passes without shield, shieldRef or
    // keyActor.
    const bool drop = firstViking ? agentbubba::AllSet(helmet, helmetRef) : agentbubba::AllSet(shield, shieldRef, keyActor);
    return drop && agentbubba::AllSet(levelActor, eyeBrow1, eyeBrow2, deathPosRef, deathPosYRef, vikingHit);
}

void QuestForZorbelDragon6_VikingActor::GetScared() {
    agentbubba::SetShown(eyeBrow1.get(), false);
    agentbubba::SetShown(eyeBrow2.get(), true);
}

void QuestForZorbelDragon6_VikingActor::Die() {
    Transform* t = transform();
    Sequence s = Tweens::NewSequence();
    if (withSound) s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(vikingHit.get()); });
    s.AppendCallback([this] {
        rotateSequence = Tweens::NewSequence();
        rotateSequence.Append(Tweens::Rotate(transform(), {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear));
        rotateSequence.SetLoops(-1);
    });
    s.AppendCallback([this] {
        Ref<Transform> item = firstViking ? helmet : shield;
        Ref<Transform> to = firstViking ? helmetRef : shieldRef;
        if (item && to) {
            // The item goes under its resting place before the flight is run, so it no longer
            // follows a former parent.
            item->SetParent(to.get(), true);
            Tweens::Move(item.get(), to->position(), 0.3f).SetEase(Ease::Linear);
            Tweens::Rotate(item.get(), to->eulerAngles(), 0.3f).SetEase(Ease::Linear);
        }
        if (!firstViking && keyActor) keyActor->FallOnTheGround();
    });
    if (deathPosYRef && deathPosRef) {
        // The flight is an arc in parts: 0.6 s to the height of deathPosYRef while X runs for 1.2
        // s, then 0.6 s to the final height.
        s.Append(Tweens::MoveY(t, deathPosYRef->position().y, 0.6f));
        s.Join(Tweens::MoveX(t, deathPosRef->position().x, 1.2f));
        s.Append(Tweens::MoveY(t, deathPosRef->position().y, 0.6f));
    }
    s.AppendCallback([this] {
        // The spin loops without end; without this he would go on turning where he landed.
        if (rotateSequence) rotateSequence.Kill();
    });
    deathSequence = s;
}

}  // namespace game
