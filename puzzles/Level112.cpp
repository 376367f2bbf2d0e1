/*
 * Keeps the figures' state in their pictures: a figure is wherever its active picture is. Pressed
 * moves one between the boat and the bank where the boat lies, then Check judges both banks. Cross
 * takes the boat over, and isFloating blocks taps until it lands. A failure hands Reset to its
 * effect.
 */
#include "puzzles/Level112.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level112::Start() {
    if (boat) boat->onClick.AddListener([this] { Cross(); });
    // item points at a member array and is copied with where into the handler, so it stays valid
    // after the loops end.
    for (Places* item : {&sheep, &marul, &wolf})
        for (int where = 0; where < 3; ++where)
            if ((*item)[where]) (*item)[where]->onClick.AddListener([this, item, where] { Pressed(*item, where); });
}

void Level112::Cross() {
    if (isFloating || !boat) return;
    const Ref<Transform>& stop = isOnLeft ? boatPosRight : boatPosLeft;
    if (!stop) return;
    isFloating = true;
    boat->SetInteractable(false);
    ExtensionMethods::Play(slideSound, false);
    Tweens::Move(boat->transform(), stop->position(), 1.0f).SetEase(Ease::InOutQuad).OnComplete([this] {
        isFloating = false;
        if (boat) boat->SetInteractable(true);
        isOnLeft = !isOnLeft;
    });
}

int Level112::Where(const Places& item) {
    for (int i = 0; i < 3; ++i)
        if (item[i] && item[i]->gameObject()->activeSelf()) return i;
    // No picture shown: -1 equals no place, so Check finds the figure on neither bank.
    return -1;
}

void Level112::Put(Places& item, int where) {
    for (int i = 0; i < 3; ++i)
        if (item[i]) item[i]->gameObject()->SetActive(i == where);
}

void Level112::Pressed(Places& item, int where) {
    if (isFloating) return;
    const int bank = isOnLeft ? kLeft : kRight;
    if (where == kBoat) {
        Put(item, bank);
    } else {
        if (where != bank) return;  // on the other bank: out of reach
        // The boat has one seat, so whoever is aboard steps off at this bank before the new
        // passenger gets in.
        for (Places* other : {&sheep, &marul, &wolf})
            if (Where(*other) == kBoat) Put(*other, bank);
        Put(item, kBoat);
    }
    Check();
}

void Level112::Check() {
    // A figure in the boat is on neither bank, so the others are judged as if alone even with the
    // boat beside them. Tapping the wolf first leaves sheep and lettuce on the right and fails at
    // the lettuce; wolf and lettuce together match no failing case and get the snap sound.
    auto on = [](const Places& item, int where) { return Where(item) == where; };
    auto fail = [this](const Ref<Button>& at) {
        puzzles::FailByEffect(*this, puzzles::At(*this, at ? at->transform() : nullptr), [this] { Reset(); });
    };
    if (on(sheep, kLeft) && on(wolf, kLeft) && on(marul, kLeft)) {
        puzzles::WinByEffect(*this, puzzles::Under(*this));
    } else if (on(sheep, kLeft) && on(wolf, kLeft) && !on(marul, kLeft)) {
        fail(sheep[kLeft]);
    } else if (on(sheep, kLeft) && on(marul, kLeft) && !on(wolf, kLeft)) {
        fail(marul[kLeft]);
    } else if (on(sheep, kRight) && on(wolf, kRight) && !on(marul, kRight)) {
        fail(sheep[kRight]);
    } else if (on(sheep, kRight) && on(marul, kRight) && !on(wolf, kRight)) {
        fail(marul[kRight]);
    } else {
        ExtensionMethods::Play(snapSound, false);
    }
}

void Level112::Reset() {
    isOnLeft = false;
    if (boat) {
        if (boatPosRight) boat->transform()->SetPosition(boatPosRight->position());
        boat->SetInteractable(true);
    }
    for (Places* item : {&sheep, &marul, &wolf}) Put(*item, kRight);
}

}  // namespace game
