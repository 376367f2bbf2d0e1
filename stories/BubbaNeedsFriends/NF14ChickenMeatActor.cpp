/*
 * Plays the poke in the eye as two sequences that overlap. The chicken reaches the eye after 0.4 s
 * and calls PokeEye, then falls for 0.5 s while Bubba's own sequence swaps his heads and rubs the
 * eye. The task is completed by Bubba's sequence, through his link back to the chicken, and not by
 * the chicken's landing.
 */
#include "stories/BubbaNeedsFriends/NF14ChickenMeatActor.h"

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using nfl::SetScaleX;
using nf::Swap;

void NF14ChickenMeatActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    base::Log::Info("Chicken ObjectProcess");
    Transform* eye = nfl::TargetOf(*this);
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), eye, 0.4f).SetEase(Ease::InCirc));
    s.AppendCallback([this] {
        if (bubbaActor) bubbaActor->PokeEye();
    });
    s.Append(MoveTo(transform(), chickenFallRef.get(), 0.5f).SetEase(Ease::InCirc));
    s.Join(RotateTo(transform(), chickenFallRef.get(), 0.5f));
}

void NF14BubbaActor::Start() {
    if (frontArm) frontArmStart = frontArm->eulerAngles();
    if (backArm) backArmStart = backArm->eulerAngles();
}

void NF14BubbaActor::PokeEye() {
    // The arms stay mirrored for the whole rub; the last callback sets the scale back to 1
    // together with the angles saved in Start.
    SetScaleX(frontArm.get(), -1.0f);
    SetScaleX(backArm.get(), -1.0f);
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { Swap(head1, head2); });
    // Each pass is two strokes with both arms moving together, so at 0.15 s a stroke the rub lasts
    // 4 * 2 * 0.15 = 1.2 s, and the task completes about 1.6 s after the chicken was dropped.
    for (int rub = 0; rub < 4; ++rub) {
        s.Append(RotateTo(frontArm.get(), frontArmRef.get(), armMoveFrequency));
        s.Join(RotateTo(backArm.get(), backArmRef.get(), armMoveFrequency));
        s.Append(RotateTo(frontArm.get(), frontArmRef2.get(), armMoveFrequency));
        s.Join(RotateTo(backArm.get(), backArmRef2.get(), armMoveFrequency));
    }
    s.AppendCallback([this] {
        Swap(head2, head3);
        SetScaleX(frontArm.get(), 1.0f);
        SetScaleX(backArm.get(), 1.0f);
        if (frontArm) frontArm->SetEulerAngles(frontArmStart);
        if (backArm) backArm->SetEulerAngles(backArmStart);
        if (chickenMeatActor && chickenMeatActor->relatedInteractableActor)
            chickenMeatActor->relatedInteractableActor->TaskIsCompleted();
    });
}

}  // namespace game
