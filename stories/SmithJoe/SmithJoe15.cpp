/*
 * A paddle dropped on a rower shows him holding it and switches on his button, whose presses then
 * go to Row. There, state remembers who pulled last and count how far the boat has come. A change
 * of rower moves the boat on, a repeat turns it over, and the fourth good stroke wins.
 */
#include "stories/SmithJoe/SmithJoe15.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe15::Start() {
    smith->onPress.AddListener([this] { Row(0); });
    joe->onPress.AddListener([this] { Row(1); });
    for (auto [paddle, hint] : {std::pair{tent1, tent1W}, std::pair{tent2, tent2W}}) {
        Ref<TriggerEmitter> p = paddle;
        p->OnTriggerEnter2d.AddListener([this, p](Collider2D& other) {
            if (p) OnPaddle(*p, other);
        });
        Ref<GameObject> h = hint;
        if (auto* drag = p->GetComponent<DraggableItem>())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [h] { level::Show(h, false); });
    }
}

// The rower is told by the collider's name, so either paddle serves either man.
void SmithJoe15::OnPaddle(TriggerEmitter& paddle, Collider2D& other) {
    if (over) return;
    if (other.name() == "smith") {
        AudioManager::PlaySnap();
        ExtensionMethods::ReplaceWith(paddle.gameObject(), smithSnapped.get());
        smith->interactable = true;
    } else if (other.name() == "joe") {
        AudioManager::PlaySnap();
        ExtensionMethods::ReplaceWith(paddle.gameObject(), joeSnapped.get());
        joe->interactable = true;
    }
}

void SmithJoe15::Row(int who) {
    if (over) return;
    // state starts at -1, which matches neither rower, so the first stroke cannot capsize the
    // boat.
    if (state == who) {
        over = true;
        Tweens::Kill(mobOuter);
        Tweens::Rotate(mob.get(), {0.0f, 0.0f, 180.0f}, 1.0f, RotateMode::WorldAxisAdd).OnComplete([this] { Res(1.0f); });
        return;
    }
    ExtensionMethods::Play(kurekAudio, false);
    RectTransform* arm = who == 0 ? smithArm.get() : joeArm.get();
    // Finishing a stroke still in progress brings the arm back to rest; otherwise the new swing
    // would start from, and return to, a tilted arm.
    Tweens::Complete(arm);
    Tweens::LocalRotate(arm, {0.0f, 0.0f, who == 0 ? 20.0f : -20.0f}, 0.33f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutSine);
    state = who;
    Tweens::Kill(mobOuter);
    ++count;
    // The target is absolute, so a glide cut short by a quick press loses no distance: the third
    // stroke heads for 336 wherever the second was stopped.
    Tween move = Tweens::AnchorPosX(mobOuter.get(), static_cast<float>(count) * 112.0f, 0.5f).SetEase(Ease::InQuad);
    if (count < 4) return;
    over = true;
    Win(nullptr, 2.5f);
    // From 448 the boat drifts on at 200 units a second.
    move.OnComplete([this] { Tweens::AnchorPosX(mobOuter.get(), 1000.0f, 200.0f).SetSpeedBased().SetEase(Ease::Linear); });
}

}  // namespace game
