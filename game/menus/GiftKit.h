#pragma once
// What the gift pop-ups share: usable switches, the ad button's pulse, their own sound source.
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace game::giftkit {

inline void Usable(const Ref<Button>& b, bool usable) {
    if (b) b->SetInteractable(usable);
}

// The ad button swells to 2.25 and back, endlessly.
inline void Pulse(const Ref<Button>& b) {
    if (!b) return;
    Tweens::Kill(TweenId(b.get()));
    Tweens::Scale(b->transform(), 2.25f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetId(TweenId(b.get()));
}

inline void StopPulse(const Ref<Button>& b) {
    if (b) Tweens::Kill(TweenId(b.get()));
}

inline void PlayOwnSource(Component* self) {
    if (auto* source = self->gameObject()->GetComponent<AudioSource>()) source->Play();
}

inline void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace game::giftkit
