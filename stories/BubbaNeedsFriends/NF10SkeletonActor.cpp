/*
 * Counts the placed bones and chains the scene's ending from that count. One sequence lands the
 * skull, sets off Mary and Bubba and puts the full picture in the skull's place; its last callback
 * starts a second one, which runs the chase and completes the task.
 */
#include "stories/BubbaNeedsFriends/NF10SkeletonActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF10BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF10MaryActor.h"

namespace game {

void NF10SkeletonActor::BoneAdded() {
    // The old count is compared: 0 for the first bone, 4 for the fifth. Later bones match neither
    // value and start nothing again.
    const int before = boneCounter++;
    if (before == 0) ActivateSmallBones();
    if (before == 4) ActivateTheSkeleton();
}

void NF10SkeletonActor::ActivateSmallBones() {
    for (const Ref<GameObject>& bone : smallBones)
        if (bone) nf::SetInteractable(bone->GetComponent<InteractibleObjectActor>(), true);
}

void NF10SkeletonActor::ActivateTheSkeleton() {
    Sequence alive = Tweens::NewSequence();
    alive.Append(agentbubba::MoveTo(skull.get(), skullLandingRef.get(), 0.3f).SetEase(Ease::InCirc));
    alive.AppendCallback([this] {
        if (maryActor) maryActor->Scare();
    });
    // This has to run before ChaseAnimation, whose BubbaSurprised swaps on from head2.
    alive.AppendCallback([this] {
        if (bubbaActor) bubbaActor->BubbaSadFace();
    });
    alive.AppendCallback([this] { agentbubba::SetShown(skull.get(), false); });
    alive.AppendCallback([this] {
        if (skeletonImage) skeletonImage->SetEnabled(true);
    });
    alive.AppendCallback([this] { ChaseAnimation(); });
}

void NF10SkeletonActor::ChaseAnimation() {
    Sequence chase = Tweens::NewSequence();
    chase.AppendCallback([this] {
        if (bubbaActor) bubbaActor->BubbaSurprised();
    });
    chase.AppendInterval(0.5f);
    chase.AppendCallback([this] {
        if (bubbaActor) bubbaActor->BubbaRemovePirateItems();
    });
    // This does not wait for Bubba's own sequence, started at 0.5 s; the run ends at 0.5 + 2.6 =
    // 3.1 s.
    chase.Append(agentbubba::MoveTo(transform(), chaseTargetPoint.get(), 2.6f));
    chase.AppendCallback([this] {
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
}

}  // namespace game
