#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class SwipeableItem;

// The mugshots: a photo from the front, then one from the side after the figure is turned.
class Prison1 : public LevelBase {
public:
    AudioClip swoshAudio;
    AudioClip photoAudio;
    Ref<Image> darkness2;
    Ref<Transform> photo;
    Ref<Transform> photo2;
    Ref<Image> flash;
    Ref<ButtonExtended> cam;
    bool camPressed = false;
    Ref<SwipeableItem> guy1;
    Ref<SwipeableItem> guy2;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;

protected:
    void Start() override;

private:
    void Turn(bool toSide);
    void CamPressed();
    // The flash of a photo, from white back to the flash's own colour; `then` when it has faded.
    void Flash(std::function<void()> then);
    void WinSequence();
};

}  // namespace game
