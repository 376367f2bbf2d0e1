/*
 * Counts the first press of every button in the list and wins as soon as the count equals the
 * list's size.
 */
#include "puzzles/Level167.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level167::Start() {
    for (const Ref<ButtonExtended>& b : btns) {
        if (!b) continue;
        ButtonExtended* button = b.get();
        b->onPress.AddListener([this, button] { Pressed(*button); });
    }
}

void Level167::Pressed(ButtonExtended& button) {
    auto* picture = button.GetComponent<Image>();
    // Once its picture takes no raycasts, the button can't be pressed again, so tapping one button
    // twice still counts one.
    if (picture) picture->raycastTarget = false;
    ++count;
    if (button.transform()->childCount() > 0) button.transform()->GetChild(0)->gameObject()->SetActive(true);
    if (count == static_cast<int>(btns.size())) puzzles::WinByEffect(*this, puzzles::Under(*this));
}

}  // namespace game
