/*
 * Lets items fall and wrap round the screen until the bread catches them, and judges the stack
 * when breadTop lands. Start records the poses and hooks OnCatch to the bread's trigger; Update
 * moves what snappeds does not hold, and Snap hangs a catch on the bread. The over flag stops the
 * falling after a win or a wrong stack, and Restart lifts it again.
 */
#include "stories/Emily/Emily6.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/TomKit.h"

namespace game {

void Emily6::Start() {
    for (const auto& item : allItems)
        if (item) startPoses_[item.get()] = item->anchoredPosition();
    if (!bot) return;
    botRT = bot->gameObject()->rectTransform();
    if (auto* relay = bot->gameObject()->GetComponent<TriggerEmitter>()) relay->OnTriggerEnter2d.AddListener(this, &Emily6::OnCatch);
}

void Emily6::Update() {
    if (over || !canvas) return;
    const float height = canvas->sizeDelta().y;
    for (const auto& item : allItems) {
        if (!item || snappeds.count(item->gameObject())) continue;
        if (bot && item.get() == botRT.get() && bot->dragging) continue;
        Vector2 p = item->anchoredPosition();
        p.y -= speed * Time::deltaTime();
        // With a height of 1920 and an item 60 tall the line is -990 and the lift 1980: -992
        // becomes 988, keeping the overshoot.
        const float own = item->sizeDelta().y;
        // Out at the bottom, in again at the top.
        if (p.y < -height / 2.0f - own / 2.0f) p.y += height + own;
        item->SetAnchoredPosition(p);
    }
}

void Emily6::OnCatch(Collider2D& other) {
    GameObject* go = other.gameObject();
    if (!go || snappeds.count(go) || !botRT) return;
    if (other.name() == "breadTop") {
        if (count == 4) {
            AudioManager::PlaySnap();
            Snap(go->rectTransform());
            over = true;
            level::Win(transform(), 1.0f);
            return;
        }
        // Three fillings or five both end here. Restart leaves count alone, so it has to be zeroed
        // now.
        count = 0;
        over = true;
        bot->SetEnabled(false);
        tom::CrossInPlace(*this, [this] { Restart(); });
        return;
    }
    Snap(go->rectTransform());
    AudioManager::PlaySnap();
}

// The parent is set first, so that the offset is measured from the bread. The count is read before
// it grows: the first filling sits at 30, the top slice after four at 150.
void Emily6::Snap(RectTransform* item) {
    if (!item) return;
    item->SetParent(botRT.get());
    item->SetAnchoredPosition({0.0f, offset * static_cast<float>(count + 1)});
    if (item->gameObject()->name() != "breadTop") ++count;
    snappeds.insert(item->gameObject());
}

// The same scene again: every item back where it started, the bread free to be dragged.
void Emily6::Restart() {
    if (bot) bot->OnPointerUp(nullptr);
    for (const auto& item : allItems) {
        auto start = item ? startPoses_.find(item.get()) : startPoses_.end();
        if (start == startPoses_.end()) continue;
        item->SetParent(transform());
        item->SetAnchoredPosition(start->second);
        if (auto* collider = item->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(true);
    }
    snappeds.clear();
    over = false;
    if (bot) bot->SetEnabled(true);
}

}  // namespace game
