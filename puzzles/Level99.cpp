/*
 * Runs the candle puzzle as a chain of contacts. Start remembers where each candle stands and
 * sends its trigger events to Touched, which decides by the other object's tag whether the candle
 * catches fire. Light then makes that candle draggable, and this is what allows it to be carried
 * to the next one. The second lit candle ends the level: dragging stops, the candles glide home
 * and the win is claimed.
 */
#include "puzzles/Level99.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
void Drag(const Ref<TriggerEmitter>& candle, bool on) {
    if (auto* drag = candle ? candle->GetComponent<DraggableItem>() : nullptr) drag->SetEnabled(on);
}
}  // namespace

void Level99::Start() {
    struct Candle {
        Ref<TriggerEmitter> emitter;
        bool* on;
        Vector3* start;
    };
    // Each entry ties a candle to its own lit flag and start position through pointers to the
    // level's fields, so one loop serves all three.
    for (const Candle& c : {Candle{mum1, &isMum1On, &mum1StartPos}, Candle{mum2, &ismum2On, &mum2StartPos},
                            Candle{mum3, &ismum3On, &mum3StartPos}}) {
        if (!c.emitter) continue;
        *c.start = c.emitter->transform()->position();
        // The listener runs long after this loop's Candle value is gone, so it copies the pointers
        // instead of referring to c.
        TriggerEmitter* candle = c.emitter.get();
        bool* on = c.on;
        candle->OnTriggerEnter2d.AddListener([this, candle, on](Collider2D& other) { Touched(*candle, *on, other); });
    }
}

void Level99::Touched(TriggerEmitter& candle, bool& on, Collider2D& other) {
    // A candle that burns ignores further contacts, so count rises at most once per candle.
    if (over || on) return;
    if (other.CompareTag("Player")) {
        // The match is good for one candle only.
        if (isKibritOff) return;
        isKibritOff = true;
        if (kibrit) kibrit->SetSprite(kibirOff);
        Light(candle, on);
        return;
    }
    if (!other.CompareTag("Enemy")) return;
    Light(candle, on);
    // The match brings count to 1 and the burning candle's first contact brings it to 2, so the
    // third candle is not needed.
    if (count != 2) return;
    over = true;
    for (const auto& [c, start] : {std::pair{mum1, mum1StartPos}, std::pair{mum2, mum2StartPos}, std::pair{mum3, mum3StartPos}}) {
        if (!c) continue;
        Drag(c, false);
        // The glide takes half the delay of the tick below, so the candles are home before it
        // appears.
        Tweens::Move(c->transform(), {start.x, start.y, 0.0f}, 0.5f);
    }
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

void Level99::Light(TriggerEmitter& candle, bool& on) {
    if (auto* picture = candle.GetComponent<Image>()) picture->SetSprite(mumYanan);
    if (auto* drag = candle.GetComponent<DraggableItem>()) drag->SetEnabled(true);
    on = true;
    ++count;
}

}  // namespace game
