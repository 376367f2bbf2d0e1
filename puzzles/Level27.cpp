/*
 * Each click updates the lamp flags together with their pictures, and Update watches the flags,
 * not the clicks. Winning needs lamps 1 and 2 lit and lamba3Moved, which is set from outside, so
 * the two halves can be done in either order.
 */
#include "puzzles/Level27.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level27::Lamp(Image* lamp, bool& state, bool lit) {
    state = lit;
    if (lamp) lamp->SetSprite(lit ? lambaOn : lambaOff);
}

void Level27::Switch(Button* button, bool& on) {
    on = !on;
    if (auto* picture = button ? button->GetComponent<Image>() : nullptr) picture->SetSprite(on ? btnOn : btnOff);
}

// Called after the toggle, because it needs the new states. Lamp 3 stays lit while only one of the
// others is on.
void Level27::ThirdOffWhenBothLit() {
    if (lamba1State && lamba2State) Lamp(lamba3.get(), lamba3State, false);
}

void Level27::Start() {
    if (btn1) btn1->onClick.AddListener([this] {
        puzzles::Click();
        Lamp(lamba1.get(), lamba1State, !lamba1State);
        Switch(btn1.get(), btn1On);
        ThirdOffWhenBothLit();
    });
    if (btn2) btn2->onClick.AddListener([this] {
        puzzles::Click();
        Lamp(lamba1.get(), lamba1State, !lamba1State);
        Lamp(lamba2.get(), lamba2State, !lamba2State);
        if (lamba3State) Lamp(lamba3.get(), lamba3State, false);
        Switch(btn2.get(), btn2On);
    });
    if (btn3) btn3->onClick.AddListener([this] {
        puzzles::Click();
        Lamp(lamba2.get(), lamba2State, !lamba2State);
        Switch(btn3.get(), btn3On);
        ThirdOffWhenBothLit();
    });
    if (btn4) btn4->onClick.AddListener([this] {
        puzzles::Click();
        // Sets all three lamps outright, whatever the other switches did: the first press gives
        // on, on, off and the second off, off, on.
        const bool lit = !btn4On;
        Lamp(lamba1.get(), lamba1State, lit);
        Lamp(lamba2.get(), lamba2State, lit);
        Lamp(lamba3.get(), lamba3State, !lit);
        Switch(btn4.get(), btn4On);
    });
}

void Level27::Update() {
    if (over || !lamba1State || !lamba2State || !lamba3Moved) return;
    over = true;
    for (Button* b : {btn1.get(), btn2.get(), btn3.get(), btn4.get()})
        if (b) b->SetInteractable(false);
    puzzles::WinByEffect(*this, puzzles::At(*this, transform()));
}

}  // namespace game
