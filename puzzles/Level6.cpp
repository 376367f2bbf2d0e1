/*
 * Lets the player rank four pictures by tapping them in order, and checks the ranks on submit.
 * Each tap goes through Mark, which stores the next free rank in that picture's field and puts the
 * matching marker on it. Submit reads the fields, then either wins or clears them for another try.
 */
#include "puzzles/Level6.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/AutoDestroySelf.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level6::Start() {
    for (auto [item, sel] : {std::pair{fil, &filSel}, std::pair{agac, &agacSel}, std::pair{fare, &fareSel},
                             std::pair{aslan, &aslanSel}})
        if (item) item->onClick.AddListener([this, item, sel] { Mark(item, *sel); }, {.owner = lifeToken()});
    if (submit) submit->onClick.AddListener([this] { Submit(); }, {.owner = lifeToken()});
}

void Level6::Mark(const Ref<Button>& item, int& sel) {
    // -1 means not ranked yet, so a second tap on a picture changes nothing and uses up no number.
    if (lastNum > 3 || sel != -1) return;
    sel = lastNum;
    if (lastNum < static_cast<int>(numbers.size()) && numbers[lastNum]) {
        numbers[lastNum]->gameObject()->SetActive(true);
        numbers[lastNum]->SetPosition(item->transform()->position());
    }
    ++lastNum;
}

void Level6::Submit() {
    for (const Ref<Transform>& n : numbers)
        if (n) n->gameObject()->SetActive(false);
    // Ranks count from 0: tapping mouse, lion, elephant stores 0, 1, 2. The tree must still be -1,
    // so ranking it fourth also loses.
    if (fareSel == 0 && aslanSel == 1 && filSel == 2 && agacSel == -1) {
        submit->SetInteractable(false);
        puzzles::WinByOwnEffect(*this, correctprefab, puzzles::At(*this, transform()));
        return;
    }
    if (puzzles::Won()) return;
    puzzles::WrongMark(wrongprefab, puzzles::At(*this, transform()));
    lastNum = 0;
    filSel = agacSel = fareSel = aslanSel = -1;
}

}  // namespace game
