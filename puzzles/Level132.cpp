/*
 * Numbers four fruits in the order they are tapped and accepts a single order. Pick hands out
 * lastNum as the fruit's place, and Submit compares the places with 0 to 3. A wrong answer sets
 * lastNum and all places back, so counting starts afresh.
 */
#include "puzzles/Level132.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level132::Start() {
    if (elma) elma->onClick.AddListener([this] { Pick(elma, elmaSel); });
    if (kiraz) kiraz->onClick.AddListener([this] { Pick(kiraz, kirazSel); });
    if (muz) muz->onClick.AddListener([this] { Pick(muz, muzSel); });
    if (uzum) uzum->onClick.AddListener([this] { Pick(uzum, uzumSel); });
    if (submit) submit->onClick.AddListener([this] { Submit(); });
}

void Level132::Pick(const Ref<Button>& fruit, int& place) {
    // A place of -1 means not yet picked: Apple, Apple, Banana gives Apple 0 and Banana 1, the
    // second tap being ignored.
    if (lastNum > 3 || place != -1) return;
    place = lastNum;
    puzzles::Click();
    if (lastNum < static_cast<int>(numbers.size()) && numbers[lastNum]) {
        numbers[lastNum]->SetActive(true);
        numbers[lastNum]->transform()->SetPosition(fruit->transform()->position());
    }
    ++lastNum;
}

void Level132::Submit() {
    for (const Ref<GameObject>& badge : numbers)
        if (badge) badge->SetActive(false);
    const puzzles::Place here = puzzles::At(*this, transform());
    if (elmaSel == 0 && kirazSel == 1 && muzSel == 2 && uzumSel == 3) {
        submit->SetInteractable(false);
        puzzles::WinByEffect(*this, here);
        return;
    }
    puzzles::WrongMark(here);
    lastNum = 0;
    elmaSel = kirazSel = muzSel = uzumSel = -1;
}

}  // namespace game
