/*
 * Polls the customers' positions from a coroutine and wins the level once, at the first look that
 * finds no pair too close.
 */
#include "stories/Virus/Virus1.h"

#include "engine/core/RectTransform.h"
#include "game/core/Level.h"

namespace game {

void Virus1::Start() { StartCoroutine(Checks()); }

// A look every 0.2 s until the queue is spread out.
Routine Virus1::Checks() {
    while (!over) {
        co_await WaitForSeconds{0.2f};
        if (Apart()) {
            level::Win(transform(), 0.0f);
            over = true;
        }
    }
}

bool Virus1::Apart() const {
    for (std::size_t i = 0; i < customers.size(); ++i) {
        // Starting at i + 1 measures each pair once and keeps a customer from being compared with
        // itself, at distance 0.
        for (std::size_t j = i + 1; j < customers.size(); ++j) {
            const RectTransform* a = customers[i].get();
            const RectTransform* b = customers[j].get();
            if (!a || !b) continue;
            if ((a->anchoredPosition() - b->anchoredPosition()).magnitude() < minDist) return false;
        }
    }
    return true;
}

}  // namespace game
