/*
 * Measures the distance from this object to the guys on each update and switches them between
 * shaking and idle. The win comes once nobody has shaken for timerMax seconds in a row; one guy
 * out of reach sets the timer back to zero.
 */
#include "puzzles/Level211_fire.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

void PlayOn(RectTransform* guy, const char* state) {
    if (auto* anim = guy->GetComponent<Animator>()) anim->Play(state);
}

}  // namespace

void Level211_fire::Start() {
    rt = GetComponent<RectTransform>();
    // Only the animations are set here, so the starting values in guysShaking have to agree with
    // them: the first guy calm, the others shaking.
    for (std::size_t i = 0; i < guys.size(); ++i)
        if (guys[i]) PlayOn(guys[i].get(), i == 0 ? "idle" : "shake");
}

void Level211_fire::Update() {
    if (over || !rt) return;
    bool anyShaking = false;
    for (std::size_t i = 0; i < guys.size() && i < guysShaking.size(); ++i) {
        if (!guys[i]) continue;
        const float d = (rt->anchoredPosition() - guys[i]->anchoredPosition()).magnitude();
        // Acting only on a change keeps the animation from restarting on every frame. A distance
        // equal to radius counts as inside.
        if (d <= radius && guysShaking[i]) {
            guysShaking[i] = false;
            PlayOn(guys[i].get(), "idle");
        } else if (d > radius && !guysShaking[i]) {
            guysShaking[i] = true;
            PlayOn(guys[i].get(), "shake");
        }
        anyShaking = anyShaking || guysShaking[i];
    }
    timer = anyShaking ? 0.0f : timer + Time::deltaTime();
    if (timer < timerMax) return;
    if (auto* drag = GetComponent<DraggableItem>()) drag->Disable();
    over = true;
    puzzles::WinByEffect(*this, puzzles::Under(transform()->parent()));
}

}  // namespace game
