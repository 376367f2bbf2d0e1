/*
 * Plays a race between a falling apple and a bear that walks towards Betty frame by frame. A shake
 * starts the fall; a hit on headTrig only sets isWin, and Update gives the verdict once the bear
 * comes within minDist. An apple that lands without such a hit fails the level.
 */
#include "stories/Betty/Betty6.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty6::Start() {
    if (shakeDetector) ExtensionMethods::AddListenerOnce(shakeDetector->onShake, [this] { OnShake(); });
    if (appleTE) appleTE->OnTriggerEnter2d.AddListener(this, &Betty6::OnApple);
}

void Betty6::OnShake() {
    if (!apple) return;
    // The scene leaves this collider off, so the hanging apple makes no contact before the shake.
    if (auto* collider = apple->GetComponent<Collider2D>()) collider->SetEnabled(true);
    ExtensionMethods::Play(appleDropAudio, false);
    if (!appleTarget) return;
    // Tagged with the apple, so that a hit on the head stops the fall.
    Tweens::AnchorPos(apple.get(), appleTarget->anchoredPosition(), 1.0f)
        .SetEase(Ease::InCubic)
        .SetId(apple.get())
        .OnComplete([this] {
            over = true;
            Res(0.0f);
        });
}

void Betty6::Update() {
    if (over || !bear || !betty) return;
    Vector2 to = betty->anchoredPosition() - bear->anchoredPosition();
    const Vector2 direction = to.magnitude() > 0.00001f ? to.normalized() : Vector2{};
    const Vector2 step = direction * bearSpeed * Time::deltaTime();
    bear->SetAnchoredPosition(bear->anchoredPosition() + step);
    bear->SetLocalScale(step.x < 0.0f ? Vector3(1, 1, 1) : Vector3(-1, 1, 1));
    // The scene starts them 620 apart, so at 50 per second and a minDist of 50 a Betty who stays
    // there is reached after about 11.4 s.
    if ((betty->anchoredPosition() - bear->anchoredPosition()).magnitude() < minDist) {
        over = true;
        if (auto* drag = betty->GetComponent<DraggableItem>()) drag->Disable();
        if (isWin)
            level::Win(transform(), 1.5f);
        else
            Res(0.0f);
    }
}

void Betty6::OnApple(Collider2D& other) {
    if (other.name() != "headTrig" || over) return;
    // Killing the fall first keeps its completion from failing the level. The shrinking starts
    // afterwards, so the kill does not touch it.
    Tweens::Kill(apple.get());
    Tweens::Scale(apple.get(), 0.0f, 0.5f);
    if (auto* drag = betty->GetComponent<DraggableItem>()) drag->Disable();
    for (const Ref<GameObject>& go : betty1) level::Show(go, false);
    for (const Ref<GameObject>& go : betty2) level::Show(go, true);
    isWin = true;
    ExtensionMethods::Play(appleHitAudio, false);
    // The scene's curve passes -0.1 at 0.4 of the time, so she leans 9 degrees the other way at
    // 0.6 s before going over to 90.
    Tweens::Rotate(betty.get(), {0.0f, 0.0f, 90.0f}, 1.5f, RotateMode::FastBeyond360).SetRelative().SetEase(gurva);
}

}  // namespace game
