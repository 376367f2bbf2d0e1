#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon8_DragonActor;

// A bucket: empty, it is filled at the water crack (handing over to the full bucket that takes
// its place); full, it is poured on one of the fires still burning.
class QuestForZorbelDragon8_BucketActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon8_DragonActor> dragonActor;
    // Parallel lists: entry i of each belongs to the same fire.
    std::vector<Ref<GameObject>> targetObjects;
    std::vector<Ref<Transform>> pourPoses, pourEulers;
    Ref<GameObject> water, emptyBucket, fullBucket, nextBucket;
    Ref<Transform> startPos, waterCrackRef;
    Ref<AudioSource> waterBucketFillSound, pourWaterSound;
    Sequence pourSequence, getWaterSequence, bucketBounceSequence;
    bool empty = true;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GetFull();
    void FullBucketAnim();
    void AddTargets(const std::vector<Ref<GameObject>>& targets);
    bool ReferencesSet() const;

private:
    void GetWater();
    void CreateTheFullBucket();
    void PourWater(size_t index, const std::string& part);
    void NextTarget(size_t index);
};

}  // namespace game
