/*
 * One class plays both lives of the bucket, told apart by the filled flag. Processing an empty
 * bucket makes a filled copy aimed at the fire and destroys the original; processing the copy
 * pours it. Pouring is a chain in which each stage starts the next: move and tilt, three rounds of
 * splashes, then the last splash, which puts out the fire, sends the zombie off and destroys the
 * bucket.
 */
#include "stories/BubbaNeedsFriends/NF6BucketActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF6ZombieActor.h"

namespace game {

void NF6BucketActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (filled)
        PourAnim();
    else
        CreateANewBucket();
}

void NF6BucketActor::GetFilled() { nf::Swap(bucketUnFilled.get(), bucketFilled.get()); }

// The filled bucket is a copy made where the empty one was dropped; it starts from there.
void NF6BucketActor::CreateANewBucket() {
    // The object lives on for another 0.2 s, so its looks are hidden right away. The copy is made
    // after this, which is why its image is enabled again below.
    if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
    agentbubba::SetShown(bucketUnFilled.get(), false);
    GameObject* copy = Instantiate(*gameObject(), transform()->position(), Quaternion::identity(), transform()->parent());
    auto* full = copy->GetComponent<NF6BucketActor>();
    if (auto* object = copy->GetComponent<InteractibleObjectActor>()) {
        // The copy must go to the fire, so the targets it started with are dropped for the four
        // fire points. A missing point still leaves a null entry, so the list has four.
        object->multipleTargetObjects.clear();
        for (const Ref<Transform>& point : {fireTargetPos1, fireTargetPos2, fireTargetPos3, fireTargetPos4})
            object->multipleTargetObjects.emplace_back(point ? point->gameObject() : nullptr);
        object->targetPointAcceptableDistance = 100.0f;
        object->interactable = true;
    }
    if (auto* image = copy->GetComponent<Image>()) image->SetEnabled(true);
    if (full) {
        // Without this flag the copy would make yet another bucket when processed, instead of
        // pouring.
        full->filled = true;
        full->GetFilled();
    }
    GameObject::Destroy(gameObject(), 0.2f);
}

void NF6BucketActor::PourAnim() {
    Sequence pour = Tweens::NewSequence();
    pour.Append(agentbubba::MoveTo(transform(), bucketPourRef.get(), 0.4f));
    pour.Append(agentbubba::RotateTo(transform(), bucketPourRef.get(), 1.0f));
    pour.AppendCallback([this] { WaterPouring(); });
}

void NF6BucketActor::WaterPouring() {
    waterPouringSequence = Tweens::NewSequence();
    nf::AppendShowThenHide(waterPouringSequence, waterSplashes, 0.05f);
    waterPouringSequence.SetLoops(3);
    // Runs after the third round, not after each one.
    waterPouringSequence.OnComplete([this] { LastWaterSplash(); });
}

void NF6BucketActor::LastWaterSplash() {
    Sequence last = Tweens::NewSequence();
    last.AppendCallback([this] {
        if (!waterSplashes.empty()) agentbubba::SetShown(waterSplashes.front().get(), true);
    });
    nf::AppendShowThenHide(last, nf::ChildrenOf(waterSplashLastContainer.get()), 0.05f);
    // The order counts: the fire is out before the zombie reacts, and the bucket goes last because
    // these callbacks use its fields.
    last.AppendCallback([this] { agentbubba::SetShown(fire.get(), false); });
    last.AppendCallback([this] {
        if (zombieActor) zombieActor->GetTheFireBack();
    });
    last.AppendCallback([this] { GameObject::Destroy(gameObject(), 0.1f); });
}

}  // namespace game
