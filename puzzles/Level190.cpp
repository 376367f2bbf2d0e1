/*
 * Two buttons step a number that jumps over 6, and Update wins once it stands at 9 with the phone
 * upside down. Winning sets over and locks both buttons.
 */
#include "puzzles/Level190.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level190::Show() {
    if (numField) numField->SetText(std::to_string(num));
}

void Level190::Start() {
    if (up) up->onClick.AddListener([this] {
        puzzles::Click();
        // The step doubles when the next value would be 6, so 5 goes to 7, and below 7 goes back
        // to 5.
        if (num < 99) num += num + 1 == 6 ? 2 : 1;
        Show();
    });
    if (down) down->onClick.AddListener([this] {
        puzzles::Click();
        if (num > 0) num -= num - 1 == 6 ? 2 : 1;
        Show();
    });
}

void Level190::Update() {
    if (over || num != 9 || puzzles::Orientation() != DeviceOrientation::PortraitUpsideDown) return;
    over = true;
    if (up) up->SetInteractable(false);
    if (down) down->SetInteractable(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
