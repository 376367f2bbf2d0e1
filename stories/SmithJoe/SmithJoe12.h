#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class RotateableItem;

// The hat boat: Joe's hat turned upside down and laid on the water carries him away.
class SmithJoe12 : public LevelBase {
public:
    Ref<RotateableItem> hat;
    Ref<RectTransform> hatPlaced;
    Ref<RectTransform> hatPlacedTarget;
    Ref<GameObject> hat2;
    Ref<RectTransform> joe;
    float jumpPower = 150.0f;
    float jumpDur = 1.5f;
    float moveDur = 3.0f;
    float scaleTarget = 0.4f;
    Ref<GameObject> face1, face2;
    AudioClip jumpAudio, goAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnHatEnter(Collider2D& other);
    void Sail();
};

}  // namespace game
