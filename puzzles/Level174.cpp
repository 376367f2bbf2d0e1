/*
 * Each button with a speed falls a little every frame unless it is held, and one that has left the
 * bottom comes back at the top. Press and release listeners set flags by index, which Update
 * reads; a trigger contact on the first button runs Met, which puts the whole button in place of
 * the halves and wins.
 */
#include "puzzles/Level174.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level174::Start() {
    pressing.assign(btns.size(), false);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        auto* button = btns[i] ? btns[i]->GetComponent<ButtonExtended>() : nullptr;
        if (!button) continue;
        button->onPress.AddListener([this, i] { pressing[i] = true; });
        button->onRelease.AddListener([this, i] { pressing[i] = false; });
    }
    if (!btns.empty() && btns[0])
        if (auto* emitter = btns[0]->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([this](Collider2D&) { Met(); });
}

void Level174::Update() {
    const float height = canvas ? canvas->rect().height : 0.0f;
    for (std::size_t i = 0; i < btns.size() && i < speeds.size(); ++i) {
        if (pressing[i] || !btns[i]) continue;
        RectTransform& b = *btns[i];
        Vector2 p = b.anchoredPosition();
        p.y -= speeds[i] * Time::deltaTime();
        const float own = b.rect().height;
        // On a canvas 1920 high, a button 150 high wraps below -1035 and gains 2070: -1037 becomes
        // 1033. Keeping the overshoot keeps the spacing between buttons of equal speed and height.
        if (p.y < -height / 2.0f - own / 2.0f) p.y += height + own;
        b.SetAnchoredPosition(p);
    }
}

void Level174::Met() {
    if (btns.size() < 2 || !btns[0] || !btns[1]) return;
    const Vector3 at = btns[0]->position();
    btns[0]->gameObject()->SetActive(false);
    btns[1]->gameObject()->SetActive(false);
    if (green) {
        green->transform()->SetPosition(at);
        green->SetActive(true);
    }
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
