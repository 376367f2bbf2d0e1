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

class ButtonExtended;

// The switch panel by the door: scare the guard off with a mouse first, then set the six
// switches on, off, on, off, on, off.
class Prison14 : public LevelBase {
public:
    AudioClip doorAudio;
    AudioClip btnAudio;
    AudioClip scareAudio;
    AudioClip mouseAppearAudio;
    Ref<ButtonExtended> mouseBtn;
    Ref<GameObject> mouse;
    std::vector<Ref<Image>> btns;
    Sprite spriteOff;
    Sprite spriteOn;
    Ref<Transform> head;
    Ref<RectTransform> guy;
    Ref<GameObject> guyFace1;
    Ref<GameObject> guyFace2;
    float guySpeed = 200.0f;
    Ref<GameObject> door1;
    Ref<GameObject> door2;
    bool isScared = false;
    Sprite paperS2;
    Ref<RectTransform> paper;
    Ref<RectTransform> paper2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;

protected:
    void Start() override;

private:
    void LetMouseOut();
    void Pressed(int index);
    void LockSwitches();
};

}  // namespace game
