#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class SwipeableItem;
class TriggerEmitter;

// Brown and Yellow will not dance to music this quiet: give each of them headphones (Jack's own
// pair is the second). Turning the music up instead cracks the window.
class PromDates9 : public LevelBase {
public:
    AudioClip pickUp, ziplama, laugh;
    std::vector<Ref<DraggableItem>> draggables;
    Ref<SwipeableItem> soundHandle;
    Ref<Transform> soundHandleTarget;
    Ref<Image> windowCrack;
    std::vector<Ref<Transform>> notes;
    Ref<ButtonExtended> headphoneButton;
    Ref<Image> dragHeadphone;
    Ref<Image> jackHeadphoneLeft, jackHeadphoneRight;
    Ref<TriggerEmitter> brownEmitter, yellowEmitter;
    Ref<GameObject> brown, yellow;
    Ref<GameObject> brownHappy, yellowHappy;
    Ref<GameObject> brownHappyTarget, yellowHappyTarget;
    Ref<GameObject> reginaNormalFace, reginaHappyFace;
    bool brownDancing = false;
    bool yellowDancing = false;

protected:
    void Start() override;
    void Update() override {}

private:
    void SoundUp();
    void TakeJacksHeadphones();
    void OnGuest(Collider2D& other, bool isBrown);
};

}  // namespace game
