/*
 * Builds one timed sequence when the door is used: the snack sound, eleven items dropped one after
 * another, then the last bone together with Bubba's change of head. Cindy's change and the report
 * close it, so the step counts as done only after the whole spill.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/WardrobeDoorActor.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void WardrobeDoorActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GarbageFallManagement();
}

void WardrobeDoorActor::GarbageFallManagement() {
    const std::pair<Ref<Transform>, Ref<Transform>> items[] = {
        {can1, can1Ref},         {bone1, bone1Ref},         {bigBucket, bigBucketRef}, {cokeCan1, cokeCan1Ref},
        {bone2, bone2Ref},       {cokeCan2, cokeCan2Ref},   {can2, can2Ref},           {bone3, bone3Ref},
        {can3, can3Ref},         {waterBottle, waterBottleRef}, {cokeCan3, cokeCan3Ref}};
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { acts::Play(snackAudio.get()); });
    for (const auto& [item, landing] : items) {
        // Captures both Refs by value, because the callbacks run after this method has returned
        // and its local array is gone.
        s.AppendCallback([item, landing] { GarbageFallProcess(item.get(), landing.get()); });
        // The gaps are drawn while the sequence is built; eleven of them put the last bone 0.55 to
        // 2.2 s after the start.
        s.AppendInterval(Random::Range(0.05f, 0.2f));
    }
    s.AppendCallback([this] {
        GarbageFallProcess(bone4.get(), bone4Ref.get());
        acts::Swap(bubbaHead1.get(), bubbaHead2.get());
        acts::Play(bubbaShyAudio.get());
    });
    s.AppendInterval(0.3f);
    s.AppendCallback([this] {
        acts::Swap(cindy1.get(), cindy2.get());
        acts::Report(this);
    });
}

void WardrobeDoorActor::GarbageFallProcess(Transform* item, const Transform* landing) {
    if (!item || !landing) return;
    // With d = 0.3 the item slides across for 0.3 s but lands after 0.09 s, so it still skids
    // along the ground.
    const float d = Random::Range(0.2f, 0.4f);
    Tweens::MoveX(item, landing->position().x, d).SetEase(Ease::OutQuart);
    Tweens::MoveY(item, landing->position().y, 0.3f * d).SetEase(Ease::OutBounce);
}

}  // namespace game::fitnesswithbubba
