/*
 * Runs a race against a clock: the helicopter's five-second flight, begun in Start, decides the
 * level, since its arrival wins if over is set and fails the attempt if not. The two buttons
 * launch the arrow and the jump as separate tweens, and the trigger on Smith sets over and stops
 * both. An arrow that meets nothing fails the attempt by itself when its flight ends.
 */
#include "stories/SmithJoe/SmithJoe10.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe10::Start() {
    Tweens::AnchorPos(copter.get(), copterTarget->anchoredPosition(), 5.0f).SetEase(Ease::Linear).OnComplete([this] {
        OnCopterArrived();
    });
    joe->onPress.AddListener(this, &SmithJoe10::OnShoot);
    smith->onPress.AddListener(this, &SmithJoe10::OnJump);
    if (auto* emitter = smith->GetComponent<TriggerEmitter>()) emitter->OnTriggerEnter2d.AddListener(this, &SmithJoe10::OnSmithEnter);
}

void SmithJoe10::OnShoot() {
    joe->interactable = false;
    ExtensionMethods::Play(arrowAudio, false);
    // SetRelative makes the target's position an offset from the bow, and speed-based reads
    // arrowSpeed as units per second: an offset of 1200 at 300 takes 4 s.
    flight_ = Tweens::AnchorPos(arrow.get(), arrowTarget->anchoredPosition(), arrowSpeed)
                  .SetRelative()
                  .SetSpeedBased()
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { Res(0.0f); });
}

void SmithJoe10::OnJump() {
    smith->interactable = false;
    ExtensionMethods::Play(jumpAudio, false);
    jump_ = Tweens::AnchorPosY(smith->transform()->asRect(), 100.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        smith->interactable = true;
    });
}

void SmithJoe10::OnSmithEnter(Collider2D& other) {
    if (other.name() != "Arrow") return;
    jump_.Kill();
    smith->gameObject()->SetActive(false);
    for (const Ref<GameObject>& go : smithOnArrow) level::Show(go, true);
    ExtensionMethods::Play(goWithArrowAudio, false);
    // Were the flight left running, its end would call Res with Smith already aboard.
    flight_.Kill();
    over = true;
    Ref<RectTransform> carried = arrow;
    Ref<RectTransform> heli = copter;
    smithjoe::HomeOn(arrow.get(), copter.get(), 1.0f, [carried, heli] {
        if (carried && heli) carried->SetParent(heli.get(), true);
    });
    Tweens::Scale(arrow.get(), 0.3f, 1.0f).SetEase(Ease::Linear);
}

void SmithJoe10::OnCopterArrived() {
    if (heliAS) heliAS->Stop();
    if (over)
        Win(nullptr, 0.0f);
    else
        Res(0.0f);
}

}  // namespace game
