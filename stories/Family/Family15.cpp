/*
 * Sets two tasks against a crawling baby: headphones dragged to the mother, and the father brought
 * to the baby. The crawl starts in Start and restarts the level if it reaches its target. Each
 * task's handler marks its own result in an image and looks at the other's, so the two can be done
 * in either order and the later one wins.
 */
#include "stories/Family/Family15.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family15::Start() {
    ExtensionMethods::Play(tvAudio, true);
    if (headPhone) headPhone->OnTriggerEnter2d.AddListener(this, &Family15::OnHeadPhone);
    if (!beb || !bebTarget) return;
    if (auto* emitter = beb->GetComponent<TriggerEmitter>()) emitter->OnTriggerEnter2d.AddListener(this, &Family15::OnBaby);
    // Speed-based, so the last argument is units per second: from (-80, -420) to (330, -560) is
    // about 433 units, or some 3.6 seconds at speed 120.
    Tweens::AnchorPos(beb.get(), bebTarget->anchoredPosition(), bebSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(beb.get())
        .OnComplete([this] {
            if (auto* emitter = beb->GetComponent<TriggerEmitter>()) emitter->SetEnabled(false);
            Res();
        });
}

void Family15::OnBaby(Collider2D& other) {
    if (other.name() != "bab") return;
    beb->gameObject()->SetActive(false);
    // Uses the id given in Start; a crawl left running would complete and restart the level after
    // the baby was picked up.
    Tweens::Kill(beb.get());
    if (bab) bab->SetSprite(babHappy);
    AudioManager::PlaySnap();
    if (headOnMom && headOnMom->enabled()) BothDone();
}

void Family15::OnHeadPhone(Collider2D& other) {
    if (other.name() != "headOnMom") return;
    headPhone->gameObject()->SetActive(false);
    if (headOnMom) headOnMom->SetEnabled(true);
    AudioManager::PlaySnap();
    if (bab && bab->sprite() == babHappy) BothDone();
}

void Family15::BothDone() {
    if (AudioManager* audio = AudioManager::instance()) audio->Stop(tvAudio);
    level::Win(transform(), 1.0f);
}

void Family15::Res() { level::Restart(*this, resetted); }

}  // namespace game
