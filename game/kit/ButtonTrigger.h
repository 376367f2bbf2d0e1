#pragma once
// The press button of objects with a collider, through the engine's mouse callbacks (on a phone,
// the first touch). Unlike ButtonExtended it marks the press before raising the event.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/kit/IButton.h"

namespace game {

class ButtonTrigger : public Behaviour, public IButton {
public:
    ButtonTrigger() = default;
    ButtonTrigger(const ButtonTrigger&) = default;

    bool interactable = true;
    // onPress is IButton's.
    Event<> onEnter;
    Event<> onRelease;
    Event<> onExit;

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

}  // namespace game
