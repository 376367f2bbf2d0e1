#include "puzzles/Level279.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level279::Start() {
    if (!item) return;
    // Which move each swipe option makes.
    const int steps[] = {1, 0, 1, 1, 0, 2, 2};
    for (int option = 0; option < 7 && option < static_cast<int>(item->swipeOptions.size()); ++option) {
        const int step = steps[option];
        item->swipeOptions[option].onSwiped.AddListener([this, step] { Swipe(step); });
    }
}

void Level279::Swipe(int dir) {
    if (!isFresh || dir != count || count > 2) return;
    puzzles::PlayClip(ses);
    if (count == 2) {
        count = 3;
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        return;
    }
    if (ninja && count < static_cast<int>(ninjaSprites.size())) ninja->SetSprite(ninjaSprites[count]);
    isFresh = false;
    ++count;
}

void Level279::Update() {
    // One press, one move: the next counts after the finger has come up.
    if (Input::GetMouseButtonUp(0)) isFresh = true;
}

}  // namespace game
