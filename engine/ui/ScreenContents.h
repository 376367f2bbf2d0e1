#pragma once
// What the canvases show, for a print of the screen: the visible texts and the elements that take
// taps, back to front. An element counts as visible when it is live on a live canvas, its alpha
// (with the canvas groups above) is above zero, its centre lies on the screen and nothing that
// takes taps is in front of it there (what is under an open pop-up's dimmed background is not
// seen). Right-to-left texts are given in logical order, as they are read.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Text;

struct ShownText {
    std::string object;
    std::string text;  // without rich-text tags
    Vector2 screenPosition;
    const Text* field = nullptr;
};

struct ShownButton {
    std::string object;
    std::string label;  // the first visible text inside it, if any
    bool interactable = true;
    Vector2 screenPosition;
};

class ScreenContents {
public:
    static std::vector<ShownText> VisibleTexts();
    // Elements with a raycast-target graphic and a live press or click handler on them.
    static std::vector<ShownButton> VisibleButtons();
    // The centre of a canvas element's rectangle on the screen.
    static Vector2 ScreenCenterOf(const class RectTransform& rect);
    // Where a finger aims to touch an object: a live collider's centre, else a canvas element's
    // centre, else its position, through the camera that sees it.
    static Vector2 ScreenPositionOf(const class GameObject& object);
};

}  // namespace engine
