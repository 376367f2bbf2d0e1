/*
 * Keeps a rumble, flashing dishes and Betty's sway going while the level waits for the fruit to
 * touch bettyTrig. That contact sets over, shrinks the fruit into her mouth and, when the
 * shrinking ends, changes her face and wins the level.
 */
#include "stories/Betty/Betty10.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty10::Start() {
    StartCoroutine(Rumbling());
    Sequence flashes = Tweens::NewSequence();
    const std::size_t n = std::min<std::size_t>(items.size(), 4);
    for (std::size_t i = 0; i < n; ++i) {
        if (!items[i]) continue;
        flashes.Append(Tweens::ColorTo(items[i].get(), Color(1, 1, 1, 1), 0.5f));
        // The image's own colour is read now, before any flash has run, so each dish returns to
        // it; four dishes make a 4 second round.
        flashes.Append(Tweens::ColorTo(items[i].get(), items[i]->color(), 0.5f));
    }
    flashes.SetLoops(-1, LoopType::Restart);
    if (betty)
        Tweens::Rotate(betty->transform(), {0.0f, 0.0f, 3.0f}, 1.0f, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId(betty.get());
    if (fruit) fruit->OnTriggerEnter2d.AddListener(this, &Betty10::OnFruit);
}

Routine Betty10::Rumbling() {
    // The flag is tested again after each 10 second wait, so feeding her ends the loop without
    // another rumble.
    while (!over) {
        ExtensionMethods::Play(karinAudio, false);
        co_await WaitForSeconds{10.0f};
    }
}

void Betty10::OnFruit(Collider2D& other) {
    if (other.name() != "bettyTrig") return;
    over = true;
    // Relay and dragging are both switched off so that neither a second contact nor the finger
    // disturbs the move to the mouth.
    fruit->SetEnabled(false);
    ExtensionMethods::Play(eatAudio, false);
    if (auto* drag = fruit->GetComponent<DraggableItem>()) drag->Disable();
    Transform* t = fruit->transform();
    if (mouth) Tweens::Move(t, mouth->position(), 0.75f);
    Tweens::Scale(t, 0.0f, 0.75f).OnComplete([this] {
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        ExtensionMethods::Play(smileAudio, false);
        if (betty) Tweens::Kill(betty.get());
        level::Show(bubble, false);
        level::Win(transform(), 1.5f);
    });
}

}  // namespace game
