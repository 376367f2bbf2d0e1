#pragma once
// What the gift pop-ups share: usable switches, the ad button's pulse, their own sound source,
// and the round that pays each opening once.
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

// One opening of a gift pop-up. It pays once, by the claim or by the ad's reward, whichever comes
// first: the stand-in ads and slow networks answer a second or more after the tap, long enough for
// the other button. An ad's answer belongs to the opening that asked for it.
class GiftRound {
public:
    // A new opening: nothing paid yet; answers of ads asked before count no more.
    void Begin() {
        ++id_;
        paid_ = false;
    }
    // The opening an ad is asked in, for its answer to name.
    int id() const { return id_; }
    // Whether an ad asked in opening `asked` may still act: that opening is the current one, unpaid.
    bool Unpaid(int asked) const { return asked == id_ && !paid_; }
    // True the first time in an opening: the gift is paid now; false ever after, until Begin.
    bool Pay() {
        if (paid_) return false;
        paid_ = true;
        return true;
    }

private:
    int id_ = 0;
    bool paid_ = false;
};

}  // namespace game::giftkit
