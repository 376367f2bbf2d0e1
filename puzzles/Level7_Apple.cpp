/*
 * Moves an apple vertically at a constant speed picked once in Init, and on a press plays a sound,
 * fires Clicked and destroys the object. Until Init has run, rt is null and LateUpdate does
 * nothing.
 */
#include "puzzles/Level7_Apple.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

Level7_Apple* Level7_Apple::Init(bool falling) {
    const float s = static_cast<float>(Random::Range(1000, 1100));
    speed = falling ? -s : s;
    rt = GetComponent<RectTransform>();
    if (auto* button = GetComponent<ButtonExtended>())
        button->onPress.AddListener(
            [this] {
                puzzles::PlayClip(deleteSound);
                // Fires before the object is destroyed, so the listeners run while the apple still
                // exists.
                Clicked.Invoke();
                Object::Destroy(gameObject());
            },
            {.owner = lifeToken()});
    return this;
}

Level7_Apple* Level7_Apple::OnClicked(std::function<void()> action) {
    Clicked.AddListener(std::move(action), {.owner = lifeToken()});
    return this;
}

void Level7_Apple::LateUpdate() {
    if (!rt) return;
    Vector2 p = rt->anchoredPosition();
    p.y += speed * Time::deltaTime();
    rt->SetAnchoredPosition(p);
    // Out of sight past the far edge it is only a plain apple: no one can catch it any more.
    auto* area = rt->parent() ? rt->parent()->gameObject()->rectTransform() : nullptr;
    // The limit lies 300 beyond the parent's edge either way: with a parent 1920 high it is 960 +
    // 300 = 1260. The name test keeps the rename from repeating every frame.
    if (area && std::abs(p.y) > area->rect().height / 2.0f + 300.0f && gameObject()->name() != "Apple")
        gameObject()->SetName("Apple");
}

}  // namespace game
