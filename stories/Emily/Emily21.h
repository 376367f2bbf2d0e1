#pragma once
#include <functional>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class EmilyImage;
class TriggerEmitter;

// The cake: a shake brings the apples down; three apples, the milk, an egg and the flour into the
// bowl, in any order. The last of them bakes the cake and ends the story.
class Emily21 : public Behaviour {
public:
    AudioClip bucketFillAudio;
    AudioClip appleFallAudio;
    AudioClip putAudio;
    AudioClip eggAudio;
    AudioClip pastaAudio;
    Ref<EmilyImage> emily;
    std::vector<Ref<DraggableItem>> apples;
    float appleFallDist = 558.0f;
    Ref<TriggerEmitter> bucket;
    Sprite bucketEmptySprite;
    Sprite bucketFullSprite;
    Ref<GameObject> bucketActive;
    Ref<GameObject> milkIn;
    Ref<GameObject> eggIn;
    Ref<GameObject> flourIn;
    Ref<DraggableItem> chicken;
    Ref<TriggerEmitter> egg;
    Ref<GameObject> eggBroken;
    Ref<TriggerEmitter> flourSpoon;
    std::vector<Ref<GameObject>> bowl;
    Ref<GameObject> cake;

    int appleCount = 0;
    Vector2 bucketPos;
    Vector2 chickenPos;
    Vector2 eggPos;

    // Bakes the cake once everything is in the bowl.
    void CheckWin();

protected:
    void Start() override;

private:
    void Shake();
    void OnApple(TriggerEmitter& apple, Collider2D& other);
    void OnBucket(Collider2D& other);
    void OnEgg(Collider2D& other);
    void OnFlour(Collider2D& other);
    bool BucketFull() const;
    // Into the bowl: to the bowl's trigger while shrinking away, then `done`.
    void IntoBowl(TriggerEmitter& item, Collider2D& bowlTrig, std::function<void()> done);
    Ref<Image> bucketImage_;
};

}  // namespace game
