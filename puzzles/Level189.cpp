/*
 * Drops one apple per accepted shake, counts those caught, and gives its verdict 2.5 seconds after
 * the third drop. Shake uses count as the index of the next apple; Caught is driven by the apples'
 * triggers and raises countInBasket. Fewer than three catches lead to a fail and then Res, which
 * makes the tree ready again.
 */
#include "puzzles/Level189.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level189::Start() {
    for (const Ref<TriggerEmitter>& a : apples) {
        // Stored for an empty entry too, so pos keeps the same indexes as apples.
        pos.push_back(puzzles::WorldXY(a ? a->transform() : nullptr));
        if (!a) continue;
        Ref<TriggerEmitter> apple = a;
        a->OnTriggerEnter2d.AddListener([this, apple](Collider2D&) {
            if (apple) Caught(*apple);
        });
    }
    if (auto* detector = GetComponent<ShakeDetector>()) detector->onShake.AddListener([this] { Shake(); });
}

void Level189::Shake() {
    if (!canShake || count > 2 || count >= static_cast<int>(apples.size())) return;
    canShake = false;
    // Shakes within 1.5 seconds of an accepted one are ignored, so one long jolt drops one apple.
    ExtensionMethods::WaitAndDo(this, 1.5f, [this] { canShake = true; });
    if (const Ref<TriggerEmitter>& apple = apples[count]) {
        Tweens::AnchorPosY(apple->gameObject()->rectTransform(), -5000.0f, appleFallSpeed)
            .SetSpeedBased()
            .SetId(apple->transform());
        if (auto* source = apple->GetComponent<AudioSource>()) source->Play();
    }
    // Tested before the increment, so 2 means the third drop.
    if (count == 2) ExtensionMethods::WaitAndDo(this, 2.5f, [this] {
        if (countInBasket > 2) puzzles::WinByEffect(*this, puzzles::Under(*this));
        else puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
    });
    ++count;
}

void Level189::Caught(TriggerEmitter& apple) {
    Tweens::Kill(apple.transform());
    apple.gameObject()->SetActive(false);
    // The basket shows no more apples than it has pictures for.
    if (countInBasket < static_cast<int>(applesInBasket.size()) && applesInBasket[countInBasket])
        applesInBasket[countInBasket]->SetActive(true);
    ++countInBasket;
    if (auto* source = apple.GetComponent<AudioSource>()) source->Stop();
    puzzles::PlayClip(catchSound);
}

void Level189::Res() {
    for (std::size_t i = 0; i < apples.size(); ++i) {
        if (!apples[i]) continue;
        // A missed apple is still falling towards -5000 at this point; its tween would pull it off
        // the branch again.
        Tweens::Kill(apples[i]->transform());
        apples[i]->transform()->SetPosition({pos[i].x, pos[i].y, 0.0f});
        apples[i]->gameObject()->SetActive(true);
        if (i < applesInBasket.size() && applesInBasket[i]) applesInBasket[i]->SetActive(false);
    }
    countInBasket = 0;
    count = 0;
}

}  // namespace game
