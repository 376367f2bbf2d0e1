/*
 * Lets five buttons drop balls into shared places, where the order of presses decides whether any
 * are wasted. A press passes through ButtonAction into the coroutine Fill, which shows the balls
 * one at a time and then calls CheckSuccess. Once the buttons are all used, that either wins or,
 * with a place still empty, fails and lets Res start the round again. The wait flag keeps fills
 * from overlapping.
 */
#include "puzzles/Level229.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level229::Start() {
    auto wire = [this](const Ref<ButtonExtended>& button, int count, const std::vector<Ref<GameObject>>* balls) {
        if (!button) return;
        Ref<ButtonExtended> b = button;
        button->onPress.AddListener([this, b, count, balls] {
            if (b) ButtonAction(count, *balls, b.get());
        });
    };
    wire(button4, 4, &b4Balls);
    wire(button2_1, 2, &b21Balls);
    wire(button2_2, 2, &b22Balls);
    wire(button1_1, 1, &b11Balls);
    wire(button1_2, 1, &b12Balls);
    allBalls.clear();
    allBalls.reserve(10);
    if (allBallsT)
        for (int i = 0; i < allBallsT->childCount(); ++i) allBalls.push_back(allBallsT->GetChild(i)->gameObject());
}

void Level229::ButtonAction(int count, const std::vector<Ref<GameObject>>& balls, ButtonExtended* button) {
    if (wait) return;
    StartCoroutine(Fill(count, balls, button));
}

// Balls and button are taken by value because the coroutine outlives the call that started it.
Routine Level229::Fill(int count, std::vector<Ref<GameObject>> balls, Ref<ButtonExtended> button) {
    wait = true;
    if (button) button->interactable = false;
    int shown = 0;
    for (const Ref<GameObject>& ball : balls) {
        if (shown >= count) break;
        // Places already filled are passed over, and if the list runs out the rest of the count is
        // lost. Button4 pressed first fills Ball2 to Ball5, so Button2a then finds just Ball1 free
        // and drops one ball instead of two.
        if (!ball || ball->activeSelf()) continue;
        co_await WaitForSeconds{0.4f};
        ball->SetActive(true);
        puzzles::PlayClip(ses);
        ++shown;
    }
    wait = false;
    CheckSuccess();
}

void Level229::CheckSuccess() {
    for (const Ref<ButtonExtended>* b : {&button4, &button2_1, &button2_2, &button1_1, &button1_2})
        if (*b && (*b)->interactable) return;
    for (const Ref<GameObject>& ball : allBalls) {
        if (ball && !ball->activeSelf()) {
            ExtensionMethods::WaitAndDo(this, 0.3f, [this] {
                puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
            });
            return;
        }
    }
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

void Level229::Res() {
    for (const Ref<GameObject>& ball : allBalls)
        if (ball) ball->SetActive(false);
    for (const Ref<ButtonExtended>* b : {&button4, &button2_1, &button2_2, &button1_1, &button1_2})
        if (*b) (*b)->interactable = true;
}

}  // namespace game
