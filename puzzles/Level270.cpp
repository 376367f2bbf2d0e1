#include "puzzles/Level270.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level270::Start() {
    if (di) diRT = di->gameObject()->rectTransform();
    if (!btn || !di) return;
    btn->onPressExtended.AddListener([this](PointerEventData* data) {
        if (!canClick) {
            // Too low: the press drags the button instead.
            di->OnPointerDown(data);
            return;
        }
        btn->interactable = false;
        puzzles::WinByEffect(*this, puzzles::At(*this, btn->transform()));
        di->SetEnabled(false);
    });
    // The press taken by the button, its release ends the drag it started.
    btn->onReleaseExtended.AddListener([this](PointerEventData* data) {
        if (di->dragging) di->OnPointerUp(data);
    });
}

void Level270::Update() { canClick = diRT && diRT->anchoredPosition().y >= maxY; }

}  // namespace game
