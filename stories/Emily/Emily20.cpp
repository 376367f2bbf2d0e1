/*
 * Runs two phases with one comb, and the shown state of hair is the switch between them. While
 * hair is hidden, Update measures the strokes, hands them to emily::WorkFrame and shows hair when
 * that returns true. After that Update does nothing, and OnComb, which also tracks contact with
 * the hair, lets a touch of the lamp win the level.
 */
#include "stories/Emily/Emily20.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/EmilyImage.h"
#include "stories/Emily/EmilyKit.h"

namespace game {

void Emily20::Start() {
    AS = GetComponent<AudioSource>();
    if (!comb) return;
    if (auto* relay = comb->gameObject()->GetComponent<TriggerEmitter>()) {
        relay->OnTriggerEnter2d.AddListener(this, &Emily20::OnComb);
        // Leaving the hair keeps the time combed so far.
        relay->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "hairTrig") isShovelTouching = false;
        });
    }
}

void Emily20::Update() {
    if (level::Shown(hair)) return;
    emily::SmoothStroke(canvas, mousePosChangeAmount, mousePosChange, lastMousePos);
    // Holding the comb still over the hair is not combing: mousePosChange has to be above
    // mousePosThreshold as well.
    const bool combing = comb && comb->dragging && isShovelTouching && mousePosChange > mousePosThreshold;
    if (emily::WorkFrame(combing, buttonTimer, timerMax, AS)) level::Show(hair, true);
}

void Emily20::OnComb(Collider2D& other) {
    if (other.name() == "hairTrig") {
        isShovelTouching = true;
        return;
    }
    if (other.name() != "lightTrig" || !level::Shown(hair)) return;
    // The hair stands on end: the comb crackles, and the lamp lights.
    if (auto* relay = comb->gameObject()->GetComponent<TriggerEmitter>()) relay->SetEnabled(false);
    ExtensionMethods::ReplaceWith(darkness1.get(), darkness2.get());
    if (emily) emily->Smile();
    level::Win(transform(), 1.0f);
}

}  // namespace game
