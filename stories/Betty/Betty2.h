#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// Betty's boat leaks: two buckets of water bailed out over the side free the plug, which then
// stops the hole.
class Betty2 : public LevelBase {
public:
    AudioClip kovaFillAudio;
    AudioClip kovaEmptyAudio;
    AudioClip smileAudio;
    Ref<RectTransform> boat;
    Ref<GameObject> betty;
    Ref<GameObject> betty2;
    Ref<TriggerEmitter> kova;
    Ref<Image> kovaNormal;
    Sprite kovaNormalEmpty;
    Sprite kovaNormalFull;
    Ref<GameObject> kovaEmptying;
    Ref<GameObject> water1;
    Ref<GameObject> water2;
    Ref<TriggerEmitter> plug;
    Ref<GameObject> plugPlugged;
    Ref<GameObject> waterDrop;
    Ref<DraggableItem> olta;
    float boatYChange = -40.0f;
    float boatYChangeDur = 2.0f;

protected:
    void Start() override;

private:
    void BringToFront(Transform* t);
    void OnBucket(Collider2D& other);
    void OnPlug(Collider2D& other);
};

}  // namespace game
