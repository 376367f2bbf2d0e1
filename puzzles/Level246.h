#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class SwipeableItem;

// The fly under the cloche escapes once the window is open and the cloche lifted, in either order.
class Level246 : public Behaviour {
public:
    AudioClip clocheSound, openWindowSound, flySound, eatSound;
    Ref<ButtonExtended> window;  // with its picture
    Sprite windowOpen;
    bool isWindowOpen = false, isClocheOpen = false;
    Ref<SwipeableItem> cloche;
    Ref<Transform> clocheEndPos;

    // Called by the escape animation's events.
    void PlayEatSound();
    void Win();

protected:
    void Start() override;

private:
    void Escape();
};

}  // namespace game
