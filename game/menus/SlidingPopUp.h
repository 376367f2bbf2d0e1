#pragma once
// What the pop-ups of the levels and menus share: a dimmed background shown while open, a panel
// slid in from off screen (the running slide killed before each new one) and its parked place.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/AudioManager.h"

namespace game {

class SlidingPopUp : public Behaviour {
public:
    Ref<GameObject> bg;
    Ref<RectTransform> popUp;
    Tween popTween;

protected:
    // Half the parent's width and height (the canvas the pop-up covers).
    float ParentHalfWidth() const;
    float ParentHalfHeight() const;
    // Stretches the pop-up's own area over its parent.
    void StretchOverParent();
    // Slides the panel's anchored x or y (overshoot 1.05).
    void SlideX(float x, float seconds, Ease ease);
    void SlideY(float y, float seconds, Ease ease);
    // At once, the running slide killed.
    void PlaceAt(Vector2 at);
    void ShowBg(bool shown);
    static void Play(AudioManager::SoundType sound);
    // The player's coins (0 without a game object) and a change of them.
    static int Balance();
    static void AddCoins(int amount);
    static bool BackKeyDown();
    // The current story and level for event names: "Joe_007".
    static std::string StoryAndLevel();
    // The parked y below the screen: -(half the parent's height + 500).
    float BelowScreen() const { return -(ParentHalfHeight() + 500.0f); }
};

}  // namespace game
