/*
 * Counts presses against a clock. Update runs the timer down and shows it, while Pressed accepts
 * just the index after lastClickedButton and hides that number. A wrong press and a timeout both
 * go through Reset, which starts the round afresh; the tenth right press sets over, which stops
 * the clock.
 */
#include "puzzles/Level215.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level215::Start() {
    if (btns.size() < 10) return;
    pos7 = puzzles::WorldXY(btns[6]->transform());
    pos8 = puzzles::WorldXY(btns[7]->transform());
    timer = timerMax;
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (btns[i]) btns[i]->onPress.AddListener([this, i] { Pressed(i); });
}

void Level215::Update() {
    if (over || btns.size() < 10) return;
    timer -= Time::deltaTime();
    if (timer <= 0.0f) {
        Reset();
        return;
    }
    // Rounded up, so 4.2 shows as 5 and 0 is not shown; the tick plays when the shown number
    // changes.
    const std::string shown = std::to_string(static_cast<int>(std::ceil(timer)));
    if (timerText && timerText->text() != shown) {
        puzzles::PlayClip(timerSound);
        timerText->SetText(shown);
    }
}

void Level215::Pressed(int i) {
    // lastClickedButton is -1 at the start, so index 0 is due first.
    if (i != lastClickedButton + 1) {
        Reset();
        return;
    }
    btns[i]->gameObject()->SetActive(false);
    lastClickedButton = i;
    if (i == 5) {
        Place(6, pos8);
        Place(7, pos7);
    } else if (i == 9) {
        over = true;
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    }
}

void Level215::Place(int index, Vector2 at) { btns[index]->transform()->SetPosition({at.x, at.y, 0.0f}); }

void Level215::Reset() {
    // Fixed places rather than a swap back, so this also works when the swap has not happened yet.
    Place(6, pos7);
    Place(7, pos8);
    puzzles::WrongMark(puzzles::Under(*this));
    for (const Ref<ButtonExtended>& b : btns)
        if (b) b->gameObject()->SetActive(true);
    lastClickedButton = -1;
    timer = timerMax;
}

}  // namespace game
