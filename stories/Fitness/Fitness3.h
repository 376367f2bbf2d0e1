#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class RotateableItem;

// Cindy leaves for the gym as soon as the bell rings: the stick, turned down first, is wedged in
// the open door before she is out, and she turns back.
class Fitness3 : public LevelBase {
public:
    AudioClip open2Audio;
    AudioClip openAudio;
    AudioClip bellAudio;
    float cindySpeed = 100.0f;
    Ref<ButtonExtended> btn;
    Ref<RotateableItem> baston;
    Ref<GameObject> bastonSnapped;
    Ref<RectTransform> cindy;
    Ref<RectTransform> target1;
    Ref<RectTransform> target2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    bool isRotated = false;
    Ref<GameObject> door1;
    Ref<GameObject> door2;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;
    Ref<GameObject> hand3;

protected:
    void Start() override;
    void Update() override;

private:
    void Bell();
    void Out();
    void Stick(Collider2D& other);
};

}  // namespace game
