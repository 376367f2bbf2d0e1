/*
 * Slides and turns a processed bone onto its reference over 0.2 s, then parents it there and
 * reports it to the skeleton, whose counter decides what the new bone sets off.
 */
#include "stories/BubbaNeedsFriends/NF10BoneActor.h"

#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF10SkeletonActor.h"

namespace game {

void NF10BoneActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    agentbubba::MoveTo(transform(), refTransform.get(), 0.2f).OnComplete([this] {
        if (refTransform) transform()->SetParent(refTransform.get());
    });
    agentbubba::RotateTo(transform(), refTransform.get(), 0.2f).OnComplete([this] {
        if (skeletonActor) skeletonActor->BoneAdded();
    });
}

}  // namespace game
