#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The searchlight sweeps the cell; the chisel must go into the toilet and the lid shut on it
// without the light ever catching it.
class Prison7 : public LevelBase {
public:
    AudioClip closeAudio;
    AudioClip openAudio;
    float lightSpeed = 3.0f;
    Ref<RectTransform> light;
    Ref<TriggerEmitter> chisel;
    Ref<ButtonExtended> btn;
    Ref<Image> toilet;
    Sprite toiletClosed;
    Sprite toiletOpen;
    Ref<GameObject> chiselInToilet;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<RectTransform> cop;
    Ref<Transform> disclaimer;

protected:
    void Start() override;

private:
    void ChiselOver(Collider2D& other);
    void LidPressed();
};

}  // namespace game
