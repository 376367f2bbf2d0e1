/*
 * Polls the customers' positions and wins as soon as IsWin finds each pair far enough apart.
 */
#include "stories/Emily/Emily2.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"

namespace game {

void Emily2::Start() { Check(); }

// Every 0.2 s for as long as the level lives, until the win.
void Emily2::Check() {
    // The next wait is booked only after a failed check, so one is pending at a time and the win
    // ends the chain.
    ExtensionMethods::WaitAndDo(this, 0.2f, [this] {
        if (IsWin()) {
            level::Win(transform(), 1.0f);
            over = true;
            return;
        }
        Check();
    });
}

bool Emily2::IsWin() const {
    for (std::size_t i = 0; i < customers.size(); ++i) {
        for (std::size_t j = i + 1; j < customers.size(); ++j) {
            const RectTransform* a = customers[i].get();
            const RectTransform* b = customers[j].get();
            if (!a || !b) continue;
            const float dist = (a->anchoredPosition() - b->anchoredPosition()).magnitude();
            std::ostringstream line;
            line << a->gameObject()->name() << "-" << b->gameObject()->name() << "=" << dist;
            Debug::Log(line.str());
            // Scales 2 and 1.5 with radius 50 need 100 + 75 = 175; exactly 175 counts as apart.
            if (dist < radius * a->localScale().x + radius * b->localScale().x) return false;
        }
    }
    // Also reached with fewer than two customers.
    return true;
}

}  // namespace game
