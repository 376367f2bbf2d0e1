#pragma once
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The base of plain levels. A level decides once: it sets `over` when the outcome is known and
// ignores input while it is set. The game also keeps one outcome per attempt (GameManager), so
// a level that reports twice cannot win twice or win and then fail.
class LevelBase : public Behaviour {
public:
    bool over = false;
    bool resetted = false;

    // Raised by Res with the current level index.
    static Event<int>& OnLevelFailed();

    // The wrong answer: the cross after `delay`, then the scene reloads (not while a skip runs).
    virtual void Res(float delay);

protected:
    // The right answer: the tick under `t` (this level's own transform when null) after `delay`.
    void Win(Transform* t = nullptr, float delay = 0.0f);
};

}  // namespace game
