/*
 * Turns bottles dropped on the bowl into rising water and, at the third, a win. The bowl's trigger
 * leads to OnBowl, which filters what touches it, then to Pour, whose tweens raise the water and
 * call Flood on the last pour. The pouring bottle's active state doubles as the lock that keeps
 * pours apart, and waterLevel counts them.
 */
#include "stories/PromDates/PromDates8.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates8::Start() {
    if (AudioManager* audio = AudioManager::instance()) promdates::SetMusic(audio->musicParty, 0.6f);
    if (pinchableBowl) pinchableBowl->PinchStartedEvent.AddListener([this] { ExtensionMethods::Play(appear, false); });
    // Must be read before the first pour, since each pour leaves the bottle tilted and the next
    // one starts by restoring this rotation.
    if (fillingBottle) initialBottleRotation = fillingBottle->rotation();
    if (bowlEmitter) bowlEmitter->OnTriggerEnter2d.AddListener(this, &PromDates8::OnBowl);
}

void PromDates8::OnBowl(Collider2D& other) {
    if (over || !promdates::Named(other, "water") || !fillingBottle) return;
    // One pour at a time, and only into a bowl made big enough.
    if (fillingBottle->gameObject()->activeSelf()) return;
    // The scene starts the bowl at scale 0.7, which is refused; 0.95 accepts a pinch that stops
    // just short of full size.
    if (!pinchableBowl || !(pinchableBowl->transform()->localScale().x > 0.95f)) return;
    // The bottle is used up only after every check has passed, so a refused one stays in play.
    other.gameObject()->SetActive(false);
    Pour();
}

// Relies on OnBowl having checked fillingBottle. The lock is held for the 0.67 s tilt plus the 1 s
// fade of the drop, about 1.67 s in all.
void PromDates8::Pour() {
    fillingBottle->SetRotation(initialBottleRotation);
    fillingBottle->gameObject()->SetActive(true);
    ExtensionMethods::Play(pantolon_cikma, false);
    Tweens::Rotate(fillingBottle.get(), {0.0f, 0.0f, 95.0f}, 0.67f).SetEase(Ease::Linear).OnComplete([this] {
        if (waterDrop) waterDrop->SetAlpha(1.0f);
        // Takes the count before raising it: 0, 1 and 2 pick the first, second and third target,
        // and 2 is the pour that floods the room.
        const int done = waterLevel++;
        const Ref<Transform>& target = done == 0 ? waterTarget1 : done == 1 ? waterTarget2 : waterTarget3;
        if (water && target) Tweens::LocalMove(water.get(), target->localPosition(), 1.0f);
        if (done == 2) Flood();
        ExtensionMethods::Play(pour_water, false);
        // Hiding the bottle is what lets OnBowl accept the next one, so this has to run with or
        // without a waterDrop.
        auto emptied = [this] { fillingBottle->gameObject()->SetActive(false); };
        if (!waterDrop) return emptied();
        Tweens::Fade(waterDrop.get(), 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete(emptied);
    });
}

// Swaps the guest for the happy one, lifts it, then carries it to the target and shows the wave,
// each leg taking the given seconds. The callbacks copy target and wave because they run after
// this call has returned.
void PromDates8::Surf(const Ref<GameObject>& guest, const Ref<GameObject>& happy, float rise, float seconds,
                      const Ref<GameObject>& target, const Ref<GameObject>& wave) {
    if (!guest || !happy) return;
    ExtensionMethods::ReplaceWith(guest.get(), happy.get());
    Transform* t = happy->transform();
    Tweens::MoveY(t, t->position().y + rise, seconds).OnComplete([this, t, seconds, target, wave] {
        if (endGameParent) t->SetParent(endGameParent->transform(), true);
        promdates::MoveTo(t, target ? target->transform() : nullptr, seconds).OnComplete([wave] { level::Show(wave, true); });
    });
}

// The slowest guest needs two legs of 0.8 s, 1.6 s together, so all three waves are out before the
// 2 s wait for the win ends.
void PromDates8::Flood() {
    Surf(brown, brownHappy, 90.0f, 0.5f, brownHappyTarget, wave1);
    Surf(yellow, yellowHappy, 100.0f, 0.65f, yellowHappyTarget, wave2);
    Surf(boy1, boy1Happy, 110.0f, 0.8f, boy1HappyTarget, wave3);
    if (reginaNormal && reginaHappy) ExtensionMethods::ReplaceWith(reginaNormal.get(), reginaHappy.get());
    promdates::Switch(meganNormal, false);
    promdates::Switch(meganHappy, true);
    ExtensionMethods::Play(jack_yes, false);
    ExtensionMethods::Play(megan_laugh, false);
    ExtensionMethods::Play(megan_laugh2, false);
    over = true;
    Win(nullptr, 2.0f);
}

}  // namespace game
