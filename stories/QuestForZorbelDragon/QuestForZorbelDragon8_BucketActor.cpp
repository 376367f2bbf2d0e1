/*
 * Drives a bucket through two kinds of drop, chosen by the empty flag. An empty bucket plays the
 * filling sequence, arms the next bucket and destroys itself. A full one finds the nearest pour
 * pose, pours there, tells the dragon which part was hit and then turns itself back into an empty
 * bucket aimed at the water crack. The work runs in tween callbacks, so state changes when a
 * sequence reaches that step, not when ObjectProcess returns.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_BucketActor.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

bool QuestForZorbelDragon8_BucketActor::ReferencesSet() const {
    return agentbubba::AllSet(dragonActor, water, emptyBucket, fullBucket, startPos, waterCrackRef,
                              waterBucketFillSound, pourWaterSound) &&
           !targetObjects.empty() && pourPoses.size() == targetObjects.size() &&
           pourEulers.size() == targetObjects.size();
}

void QuestForZorbelDragon8_BucketActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (empty) {
        GetWater();
        return;
    }
    // The raw pointers keep the order of pourPoses, so the index found here also fits
    // targetObjects and pourEulers.
    std::vector<const Transform*> poses;
    for (const auto& pose : pourPoses) poses.push_back(pose.get());
    std::optional<size_t> i = quest::NearestWithinReach(transform(), poses);
    if (!i) return;
    const std::string& name = pourPoses[*i]->name();
    // The part comes from the name of the pose and not from its index, because NextTarget erases
    // used entries: once entry 0 is gone, the old entry 1 is found at index 0 but still names its
    // own fire. A name with neither mark gives an empty part, which the dragon counts as a pour
    // without putting out a fire.
    std::string part = name.find("Ref1") != std::string::npos   ? "head"
                       : name.find("Ref2") != std::string::npos ? "tail"
                                                                : "";
    PourWater(*i, part);
}

void QuestForZorbelDragon8_BucketActor::GetWater() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    GameObject* crack = object ? object->targetObject.get() : nullptr;
    Sequence s = Tweens::NewSequence();
    // With no crack to move to, this step is left out and the bucket fills where it stands.
    if (crack) s.Append(Tweens::Move(transform(), crack->transform()->position(), 0.2f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(waterBucketFillSound.get()); });
    s.Append(Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f));
    s.AppendCallback([this] {
        GetFull();
        CreateTheFullBucket();
    });
    getWaterSequence = s;
}

void QuestForZorbelDragon8_BucketActor::GetFull() {
    SetShown(emptyBucket.get(), false);
    SetShown(fullBucket.get(), true);
}

void QuestForZorbelDragon8_BucketActor::CreateTheFullBucket() {
    if (nextBucket) {
        nextBucket->SetActive(true);
        if (auto* next = nextBucket->GetComponent<QuestForZorbelDragon8_BucketActor>()) {
            // Its own start has not run yet: its touchable object is reached directly.
            if (auto* object = nextBucket->GetComponent<InteractibleObjectActor>()) object->interactable = true;
            next->FullBucketAnim();
            // This fills only the drop targets of the next bucket's touchable. The next bucket
            // still pours by its own pourPoses, pourEulers and targetObjects.
            next->AddTargets(targetObjects);
            // Clearing this flag makes the next bucket's ObjectProcess pour instead of fetching
            // water.
            next->empty = false;
        }
    }
    // The short delay keeps this bucket alive while the sequence callback that led here finishes.
    Object::Destroy(gameObject(), 0.1f);
}

void QuestForZorbelDragon8_BucketActor::FullBucketAnim() {
    // The shrink starts only when the growth is complete, so the two tweens never compete for the
    // scale; the whole pulse takes 0.4 seconds.
    Tweens::Scale(transform(), Vector3::one() * 1.1f, 0.2f).OnComplete([this] {
        Tweens::Scale(transform(), Vector3::one(), 0.2f);
    });
}

void QuestForZorbelDragon8_BucketActor::AddTargets(const std::vector<Ref<GameObject>>& targets) {
    auto* object = GetComponent<InteractibleObjectActor>();
    if (!object) return;
    for (const auto& target : targets) object->multipleTargetObjects.push_back(target);
}

// The callbacks run long after this method has returned, so they hold their own copies of index
// and part. With the durations given here the pour starts at 0.4 seconds, the fire is reported at
// 1.6 and NextTarget runs at 2.2.
void QuestForZorbelDragon8_BucketActor::PourWater(size_t index, const std::string& part) {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), pourPoses[index].get(), 0.2f));
    // A pose without a matching rotation gets an idle 0.2 seconds instead, which keeps the timing
    // of the later steps the same.
    s.Append(index < pourEulers.size() ? RotateTo(transform(), pourEulers[index].get(), 0.2f)
                                       : Tweens::DelayedCall(0.2f, [] {}));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(pourWaterSound.get());
        SetShown(water.get(), true);
    });
    s.AppendInterval(1.2f);
    s.AppendCallback([this, part] {
        SetShown(emptyBucket.get(), true);
        SetShown(fullBucket.get(), false);
        SetShown(water.get(), false);
        if (dragonActor) dragonActor->FireOffSmokesOn(part);
    });
    s.Append(MoveTo(transform(), startPos.get(), 0.3f));
    s.Append(RotateTo(transform(), startPos.get(), 0.3f));
    // This comes last because it erases the entries that index refers to.
    s.AppendCallback([this, index] { NextTarget(index); });
    pourSequence = s;
}

void QuestForZorbelDragon8_BucketActor::NextTarget(size_t index) {
    empty = true;
    // The same index is dropped from all three lists so that entry i still belongs to one fire in
    // each. Each list checks its own size, so a shorter one is left alone.
    auto drop = [index](auto& list) {
        if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    };
    drop(targetObjects);
    drop(pourPoses);
    drop(pourEulers);
    // With no fire left the touchable is not armed again, and the bucket's work is over.
    if (targetObjects.empty()) return;
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    object->interactable = true;
    // The fires are removed as drop targets and the crack becomes the single target, to match the
    // empty flag set above: the next drop has to fetch water before another pour.
    object->multipleTargetObjects.clear();
    object->targetObject = waterCrackRef ? waterCrackRef->gameObject() : nullptr;
    object->AssignTheRectTransforms();
}

}  // namespace game
