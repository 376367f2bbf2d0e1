/*
 * Walks three animals to and fro each frame and drops one that is over an open door. OnButton
 * flips the door states, and Walk reads them on the next pass. Fall takes the animal out of the
 * walk; when its turn ends, a wrong door restarts the level and the third right one wins it.
 */
#include "stories/Emily/Emily9.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Emily9::Start() {
    // i is captured by value, so each listener keeps the index of its own button.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]) buttons[i]->onPress.AddListener([this, i] { OnButton(i); });
}

void Emily9::Update() {
    Walk(cow, cowDir, true);
    Walk(sheep1, sheep1Dir, false);
    Walk(sheep2, sheep2Dir, false);
}

void Emily9::Walk(Ref<RectTransform>& animal, float& dir, bool isCow) {
    if (!animal) return;
    Vector2 p = animal->anchoredPosition();
    // The direction is set, not flipped, so an animal still past the edge on the next frame keeps
    // heading back.
    if (p.x >= posMax) {
        dir = -1.0f;
        animal->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else if (p.x <= -posMax) {
        dir = 1.0f;
        animal->SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    p.x += dir * moveSpeed * Time::deltaTime();
    animal->SetAnchoredPosition(p);
    int door = -1;
    // The doors leave gaps between them: at x = -150 nothing falls, even with all three open.
    if (buttonsStates[0] && p.x < -200.0f) door = 0;
    else if (buttonsStates[1] && p.x > -100.0f && p.x < 100.0f) door = 1;
    else if (buttonsStates[2] && p.x > 200.0f) door = 2;
    if (door < 0) return;
    Fall(animal, isCow ? door == 1 : door == 0);
}

void Emily9::Fall(Ref<RectTransform>& animal, bool right) {
    RectTransform* a = animal.get();
    // animal is the level's own field, so clearing it makes Walk skip this animal from now on; a
    // keeps the pointer for the tweens.
    animal = nullptr;
    Tweens::Kill(a);
    ExtensionMethods::Play(fallAudio, false);
    if (right) ++count;
    Tweens::AnchorPosY(a, -220.0f, 1.0f);
    Tweens::Rotate(a, {0.0f, 0.0f, -360.0f}, 1.0f, RotateMode::FastBeyond360).SetRelative().OnComplete([this, right] {
        if (!right) {
            Res();
            return;
        }
        // The first turn to end with all three through their doors wins; a later one does nothing.
        if (count == 3 && !won_) {
            won_ = true;
            level::Win(transform(), 1.0f);
        }
    });
}

void Emily9::OnButton(int i) {
    ExtensionMethods::Play(switchAudio, false);
    buttonsStates[i] = !buttonsStates[i];
    const bool open = buttonsStates[i];
    if (i < static_cast<int>(levers.size()) && levers[i])
        levers[i]->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, open ? -45.0f : 45.0f));
    if (i < static_cast<int>(platforms.size()) && platforms[i])
        platforms[i]->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, open ? 90.0f : 0.0f));
}

void Emily9::Res() { level::Restart(*this, over); }

}  // namespace game
