#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The bucket of sewer water: taken from a zombie, filled at the manhole and poured over Joe, it
// makes him smell like one of them before they reach him.
class SmithJoe33 : public LevelBase {
public:
    std::vector<Ref<Image>> zombies;
    Ref<RectTransform> zombie3Target;
    float zombieSPeed = 100.0f;
    Sprite zombies2;
    std::vector<Ref<GameObject>> hearts;
    Ref<Image> joe;
    Sprite joe2;
    Ref<TriggerEmitter> bucket;
    Sprite bucket2;
    Ref<GameObject> bucketB;
    Ref<GameObject> bucketDropping;
    Ref<GameObject> drop;
    AudioClip bounceAudio, dropWaterAudio, kalpAudio;

protected:
    void Start() override;

private:
    void OnBucketEnter(Collider2D& other);
    bool BucketFull() const;
};

}  // namespace game
