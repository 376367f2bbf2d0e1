/*
 * Decides the level on the first shake. OnShake starts the right side sliding either way, then
 * reads the button once: held, the left side stays and the end of the slide wins; otherwise the
 * left slides too and its end topples the man and calls Res.
 */
#include "stories/CaptainMary/CaptainMary13.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ShakeDetector.h"
#include "stories/CaptainMary/CaptainMaryLooks.h"

namespace game {

void CaptainMary13::Start() {
    ExtensionMethods::AddListenerOnce(shakeDetector->onShake, [this] { OnShake(); });
}

void CaptainMary13::OnShake() {
    // Falls midway through the one-second slides, so the spider lands before either outcome.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::ReplaceWith(spider1.get(), spider2.get());
        front->SetActive(true);
        ExtensionMethods::Play(batAudio, false);
    });
    ExtensionMethods::Play(fallAudio, false);
    Tween slide = Tweens::AnchorPos(right.get(), rightPos->anchoredPosition(), 1.0f).SetEase(Ease::Linear);
    // Only a grip held at the shake itself counts.
    if (button->isPressing()) {
        slide.OnComplete([this] {
            mary::Swap(face1, face2);
            Win(nullptr, 1.5f);
        });
        // Leaving here keeps the left side still and the losing callback unregistered.
        return;
    }
    Tweens::AnchorPos(left.get(), leftPos->anchoredPosition(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        ExtensionMethods::Play(batAudio, false);
        mary::Topple(guy.get());
        Res(1.0f);
    });
}

}  // namespace game
