/*
 * Lets the player reorder a row of characters by swiping and judges the order when the camera is
 * pressed. Each swap changes characters and charactersOrder together, so slot i in both means the
 * same place in the row, left to right. After a swap, isWin decides whether the faces must change.
 * Shot asks isWin again: a wrong order ends the level through Res, a right one lays out the photo
 * in the row's order and wins once it has grown.
 */
#include "stories/PromDates/PromDates20.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/Story.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void PromDates20::Start() {
    photoCharacterPositions.clear();
    if (cam) cam->onPress.AddListener(this, &PromDates20::Shot);
    for (size_t i = 0; i < characters.size(); ++i) {
        // The listener holds the character itself, not its index, because swaps move it to other
        // slots.
        Ref<SwipeableItem> c = characters[i];
        if (c) c->onSwiped.AddListener([this, c] { OnSwiped(c.get()); });
        // Slot positions are taken before Shot moves any figure. Empty entries add nothing, so
        // index and slot agree just when the list has no gaps.
        if (i < photoCharacters.size() && photoCharacters[i]) photoCharacterPositions.push_back(photoCharacters[i]->position());
    }
}

void PromDates20::OnSwiped(SwipeableItem* swipedCharacter) {
    if (!canSwitch || !swipedCharacter) return;
    const auto it = std::find_if(characters.begin(), characters.end(),
                                 [&](const Ref<SwipeableItem>& c) { return c.get() == swipedCharacter; });
    if (it == characters.end()) return;
    const int i = static_cast<int>(it - characters.begin());
    const int last = static_cast<int>(characters.size()) - 1;
    const float a = swipedCharacter->angle();
    int partner = -1;
    // Angles from -30 to 30 pair with the slot to the right, so 0 in slot 2 gives 3, while 180
    // there gives 1. With no neighbour on that side, partner stays -1 and nothing moves.
    if (a >= -30.0f && a <= 30.0f && i != last) partner = i + 1;
    else if (i != 0) partner = i - 1;
    if (partner >= 0 && characters[static_cast<size_t>(partner)]) {
        // Swipes are refused until the slide ends; a position read halfway through would become a
        // wrong target.
        canSwitch = false;
        Transform* me = swipedCharacter->transform();
        Transform* other = characters[static_cast<size_t>(partner)]->transform();
        const float myX = me->position().x, otherX = other->position().x;
        Tweens::MoveX(me, otherX, SWAP_DURATION).SetEase(Ease::Linear).OnComplete([this] { canSwitch = true; });
        Tweens::MoveX(other, myX, SWAP_DURATION).SetEase(Ease::Linear);
        // The lists change at once while the pictures still slide, so the isWin call below already
        // judges the new order.
        std::swap(characters[static_cast<size_t>(i)], characters[static_cast<size_t>(partner)]);
        if (static_cast<size_t>(std::max(i, partner)) < charactersOrder.size())
            std::swap(charactersOrder[static_cast<size_t>(i)], charactersOrder[static_cast<size_t>(partner)]);
    }
    if (isWin() != happy) SwitchFaces();
}

// Each pair must be neighbours, in either order. For 4 1 3 6 2 5, the pairs are found at k = 0, 1,
// 2 and 4. Pairs sharing 1 and 3 force the chain 4-1-3-6. Writing k + 1 < size keeps an empty list
// from underflowing.
bool PromDates20::isWin() const {
    const std::pair<int, int> needed[] = {{4, 1}, {3, 1}, {6, 3}, {5, 2}};
    for (const auto& [p, q] : needed) {
        bool found = false;
        for (size_t k = 0; k + 1 < charactersOrder.size() && !found; ++k) {
            const int x = charactersOrder[k], y = charactersOrder[k + 1];
            found = (x == p && y == q) || (x == q && y == p);
        }
        if (!found) return false;
    }
    return true;
}

void PromDates20::SwitchFaces() {
    for (size_t i = 0; i < sadFaces.size() && i < happyFaces.size(); ++i) {
        if (happy) ExtensionMethods::ReplaceWith(happyFaces[i].get(), sadFaces[i].get());
        else ExtensionMethods::ReplaceWith(sadFaces[i].get(), happyFaces[i].get());
    }
    // Flipped after the loop, so one call turns the whole row the same way.
    happy = !happy;
}

void PromDates20::Shot() {
    if (over || !cam || !cam->interactable) return;
    // One press is the whole attempt, right or wrong; this also blocks a second press while the
    // photo grows and over is still false.
    cam->interactable = false;
    if (flash) Tweens::ColorTo(flash.get(), flash->color(), 0.75f).From(Color::white());
    if (!isWin()) {
        over = true;
        Res(0.0f);
        return;
    }
    for (size_t k = 0; k < charactersOrder.size() && k < photoCharacterPositions.size(); ++k) {
        // Numbers start at 1 and indices at 0: with 4 in slot 0, figure 3 takes position 0. A
        // number of 0 would wrap to a huge n and fail the range check.
        const size_t n = static_cast<size_t>(charactersOrder[k] - 1);
        if (n < photoCharacters.size() && photoCharacters[n]) photoCharacters[n]->SetPosition(photoCharacterPositions[k]);
    }
    if (darkness) {
        darkness->gameObject()->SetActive(true);
        Tweens::ColorTo(darkness.get(), darkness->color(), 0.5f).From(Color::black());
    }
    if (!photo) return;
    // Shrunk before it is activated, so the photo does not flash up at full size.
    photo->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    photo->SetActive(true);
    Tweens::Scale(photo->transform(), 0.8f, 1.0f).OnComplete([this] {
        pack::StoryCompleted(Story::PromDates);
        over = true;
        GameManager::WinGame(transform(), 1.5f);
    });
}

}  // namespace game
