#pragma once
// What the two press buttons share (ButtonExtended on canvas elements, ButtonTrigger on
// colliders), so a helper can take either: the press event and whether a press is held.
#include "base/Event.h"
#include "game/Prelude.h"

namespace game {

class IButton {
public:
    virtual ~IButton() = default;

    Event<> onPress;
    bool isPressing() const { return isPressing_; }

protected:
    IButton() = default;
    IButton(const IButton&) = default;
    bool isPressing_ = false;
};

}  // namespace game
