#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Five strokes of the saw, side to side, break the table.
class Emily8 : public Behaviour {
public:
    AudioClip beeAudio;
    AudioClip sawAudio;
    AudioClip breakAudio;
    Ref<Image> emilyFace;
    Sprite emilySadSprite;
    Ref<TriggerEmitter> saw;
    Ref<GameObject> table;
    Ref<GameObject> tableBroken;
    Ref<RectTransform> bee;

    int lastTouch = -1;
    int count = 0;
    bool over = false;

protected:
    void Start() override;

private:
    void OnSaw(Collider2D& other);
    void Break();
};

}  // namespace game
