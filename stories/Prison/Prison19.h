#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The guards' path: dig three pits with the shovel from the closet and hide each under one lid;
// the guards walk over them and fall in.
class Prison19 : public LevelBase {
public:
    AudioClip fallAudio;
    AudioClip moveAudio;
    AudioClip kapakOpenAudio;
    AudioClip digAudio;
    AudioClip closetOpenAudio;
    std::vector<Ref<GameObject>> faces1;
    std::vector<Ref<GameObject>> faces2;
    Ref<ButtonExtended> closet1;
    Ref<GameObject> closet2;
    std::vector<Ref<DraggableItem>> kapaks;
    std::vector<int> holeTouches;
    std::vector<Ref<TriggerEmitter>> holes;
    Sprite dirtCleanedSprite;
    int count = 0;
    std::vector<Ref<RectTransform>> cops;
    std::vector<Ref<RectTransform>> copPoses;

protected:
    void Start() override;

private:
    void HoleEntered(int i, Collider2D& other);
    void HoleLeft(int i, Collider2D& other);
    void LidLetGo();
    void Fall(int i);

    int asd = 0;
};

}  // namespace game
