#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Emily shivers: the shears from the box, a second of shearing a piece, four pieces of wool on her.
class Emily3 : public Behaviour {
public:
    Ref<GameObject> sheep;
    AudioClip boxOpenAudio;
    AudioClip woolAudio;
    Ref<AudioSource> AS;
    Ref<ButtonExtended> boxClosed;
    Ref<GameObject> boxOpen;
    Ref<DraggableItem> shears;
    std::vector<Ref<Transform>> woolPoses;
    std::vector<Ref<TriggerEmitter>> wools;
    Ref<Transform> sheepPos;
    Ref<RectTransform> emily;
    Ref<Image> emilyFace;
    Sprite emilyHappy;

    int count = 0;
    int snapCount = 0;
    bool isShearsTouching = false;
    float timer = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void CutPiece();
    void OnWool(TriggerEmitter& wool, Collider2D& other);
    Tween t;
};

}  // namespace game
