/*
 * Plays a meeting, then a gathering. When cow1's trigger fires, Meet stops the dragging and grows
 * the heart, and KidsOut then sends the kids from the heart to the places Start recorded. Tapping
 * a kid hides it, and the fourth tap wins.
 */
#include "puzzles/Level96.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level96::Start() {
    // An unset kid still gets an entry, so places_[i] stays in step with kids[i].
    for (const Ref<Button>& kid : kids) places_.push_back(kid ? kid->transform()->position() : Vector3{});
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Ref<Button> kid = kids[i];
        if (!kid) continue;
        kid->onClick.AddListener([this, kid] {
            kid->gameObject()->SetActive(false);
            if (++count == 4) puzzles::WinByEffect(*this, puzzles::Under(*this));
        });
    }
    if (cow1) cow1->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Meet(other); });
}

void Level96::Meet(Collider2D& other) {
    // cow1 needs no check here, as Meet is only called from the listener Start adds when cow1 is
    // set.
    if (auto* drag = cow1->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (auto* drag = other.GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (auto* moo = GetComponent<AudioSource>()) moo->Play();
    if (!heart) return KidsOut();
    // The kids wait until the heart has grown; without a heart they come out at once, from this
    // object's position.
    Tweens::Scale(heart.get(), 1.0f, 1.0f).SetEase(Ease::OutBack).OnComplete([this] { KidsOut(); });
}

void Level96::KidsOut() {
    const Vector3 from = heart ? heart->position() : transform()->position();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Ref<Button> kid = kids[i];
        if (!kid) continue;
        kid->gameObject()->SetActive(true);
        kid->transform()->SetPosition(from);
        // Each kid draws its own duration and delay, so they arrive unevenly, the latest after 0.2
        // + 0.6 = 0.8.
        Tweens::Move(kid->transform(), places_[i], Random::Range(0.4f, 0.6f))
            .SetDelay(Random::Range(0.0f, 0.2f))
            .OnStart([kid] {
                if (auto* voice = kid ? kid->GetComponent<AudioSource>() : nullptr) voice->Play();
            });
    }
}

}  // namespace game
