/*
 * Runs a race between the guests' tweened walks to the door and the player's taps and drags. Start
 * launches the walks and subscribes the door button and the emitters; from then on everything
 * happens in callbacks. CloseDoor swaps the door pictures, OnDoor takes the band on a shut door
 * and sets doorSealed, and OnGuest needs that flag before a napkin can win. If the longest walk
 * finishes first, AllLeft ends the attempt instead, and `over` keeps a second outcome from
 * following the first.
 */
#include "stories/PromDates/PromDates10.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates10::Start() {
    if (AudioManager* audio = AudioManager::instance()) promdates::SetMusic(audio->musicHighSchool, 1.0f);
    // Shutting the door does not stop the walks; sealing it does. Jack arrives first, so his 5 s
    // are the time limit: he opens a door that is merely shut, then the button and the band's
    // emitter are switched off.
    Walk(jack, 5.0f, [this] {
        if (closedDoor && closedDoor->enabled()) {
            promdates::Switch(closedDoor, false);
            promdates::Switch(openDoor, true);
        }
        jack->SetActive(false);
        if (doorButton) doorButton->SetEnabled(false);
        if (bandEmitter) bandEmitter->SetEnabled(false);
    });
    Walk(megan, 5.25f, [this] { megan->SetActive(false); });
    Walk(boy1, 5.5f, [this] { boy1->SetActive(false); });
    // The longest walk, so its end stands for everybody having left. If the durations change, this
    // one must stay the last.
    Walk(brown, 5.75f, [this] {
        brown->SetActive(false);
        AllLeft();
    });
    if (doorButton) doorButton->onRelease.AddListener([this] { CloseDoor(); });
    if (bandEmitter) bandEmitter->OnTriggerEnter2d.AddListener(this, &PromDates10::OnDoor);
    for (const Ref<TriggerEmitter>& e : {napkinEmitter1, napkinEmitter2, napkinEmitter3, napkinEmitter4})
        if (e) e->OnTriggerEnter2d.AddListener(this, &PromDates10::OnGuest);
}

// A missing guest gets no tween, and then `arrived` does not run either.
void PromDates10::Walk(const Ref<GameObject>& guest, float seconds, std::function<void()> arrived) {
    if (!guest) return;
    promdates::MoveTo(guest->transform(), doorTarget.get(), seconds).SetEase(Ease::Linear).OnComplete(std::move(arrived));
}

void PromDates10::CloseDoor() {
    doorButton->interactable = false;
    promdates::Switch(openDoor, false);
    promdates::Switch(closedDoor, true);
}

void PromDates10::OnDoor(Collider2D& other) {
    // A band brought to an open door is ignored and stays in play, so it can be tried again after
    // the door is shut.
    if (over || !promdates::Named(other, "draggableBand") || !closedDoor || !closedDoor->enabled()) return;
    other.gameObject()->SetActive(false);
    promdates::Switch(band, true);
    doorSealed = true;
    // Must come before the Pace calls: a kill after them would also end any pacing tweens on these
    // same transforms.
    StopGuests();
    promdates::Pace(megan.get(), 80.0f, 1.5f, false, -25.0f, 0.5f);
    promdates::Pace(jack.get(), -65.0f, 2.0f, true, 18.0f, 0.28f);
    promdates::Pace(boy1.get(), -35.0f, 1.2f, true, 15.0f, 0.4f);
    promdates::Pace(brown.get(), 25.0f, 1.4f, false, -13.0f, 0.6f);
}

void PromDates10::OnGuest(Collider2D& other) {
    if (over || !doorSealed || !promdates::Named(other, "draggableNapkin")) return;
    // Only a napkin in the hand: one lying about that a guest walks into does nothing.
    auto* napkin = other.gameObject()->GetComponent<DraggableItem>();
    if (!napkin || !napkin->dragging) return;
    other.gameObject()->SetActive(false);
    const std::pair<Ref<GameObject>, Ref<GameObject>> cleaners[] = {
        {megan, meganCleaning}, {jack, jackCleaning}, {boy1, boy1Cleaning}, {brown, brownCleaning}};
    // Whichever guest was touched, the whole group is swapped; a pair with either half missing is
    // skipped.
    for (const auto& [guest, cleaning] : cleaners)
        if (guest && cleaning) ExtensionMethods::ReplaceWith(guest.get(), cleaning.get());
    StopGuests();
    struct Wipe {
        Transform* arm;
        Vector3 to;
        float seconds;
        int loops;
    };
    // Counting a loop as one pass, Megan's arm moves for 3 x 0.95 = 2.85 s and Boy1's for 4 x 0.7
    // = 2.8 s, both longer than the 1.5 s passed to Win.
    for (const Wipe& w : {Wipe{meganArmRotator.get(), {0, 0, -15}, 0.95f, 3}, Wipe{boy1ArmRotator.get(), {0, 0, -10}, 0.7f, 4},
                          Wipe{brownArmRotator.get(), {0, 180, 20}, 0.74f, 4}, Wipe{jackArmRotator.get(), {0, 0, -10}, 0.9f, 3}})
        if (w.arm) Tweens::LocalRotate(w.arm, w.to, w.seconds).SetEase(Ease::Linear).SetLoops(w.loops, LoopType::Yoyo);
    promdates::Switch(reginaNormalFace, false);
    promdates::Switch(reginaHappyFace, true);
    over = true;
    Win(nullptr, 1.5f);
}

void PromDates10::StopGuests() {
    for (const Ref<GameObject>& guest : {megan, jack, boy1, brown})
        if (guest) Tweens::Kill(guest->transform());
}

void PromDates10::AllLeft() {
    // Sealing stops the guests without setting `over`, so both flags are tested.
    if (over || doorSealed) return;
    StopGuests();
    over = true;
    Res(0.0f);
}

}  // namespace game
