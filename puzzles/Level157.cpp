/*
 * Freezes a lake while a cloud hangs over it, then plays one of two car animations on a press. The
 * cloud's trigger starts a two-second tween that cross-fades the two lake pictures, and leaving
 * early undoes it. The handle t marks a freeze in progress, and isFrozen, once set, stays set.
 * Events in the car's animations call the methods that stop the sound and show the result.
 */
#include "puzzles/Level157.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level157::Start() {
    if (car) carImage = car->GetComponent<Image>();
    if (cloud) {
        cloudDI = cloud->GetComponent<DraggableItem>();
        cloud->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            if (isFrozen) return;
            puzzles::PlayClip(freezeSound);
            t = Tweens::To([] { return 0.0f; }, [this](float v) { SetFreeze(v); }, 1.0f, 2.0f).OnComplete([this] {
                // The car's press listener tests this handle, so it is emptied for presses to
                // count again.
                t = Tween();
                isFrozen = true;
            });
        });
        // Off the lake before it froze: it thaws at once.
        cloud->OnTriggerExit2d.AddListener([this](Collider2D&) {
            if (isFrozen) return;
            t.Kill();
            t = Tween();
            SetFreeze(0.0f);
            puzzles::StopClip(freezeSound);
        });
    }
    if (car) car->onPress.AddListener([this] {
        if (t) return;
        puzzles::PlayClip(carSound);
        if (auto* anim = car->GetComponent<Animator>()) anim->Play(isFrozen ? "anim_frozen" : "anim");
    });
}

void Level157::SetFreeze(float v) {
    if (lakeNormal) lakeNormal->SetColor(Color(1, 1, 1, 1.0f - v));
    if (lakeFrozen) lakeFrozen->SetColor(Color(1, 1, 1, v));
}

void Level157::Update() {
    // The cloud stays put while the car drives.
    if (cloudDI && carImage) cloudDI->SetEnabled(carImage->raycastTarget);
}

void Level157::StopCarSound() { puzzles::StopClip(carSound); }

void Level157_car::Win() { puzzles::WinByEffect(*this, puzzles::Under(transform()->parent())); }

void Level157_car::Lose() { puzzles::WrongMark(puzzles::Under(transform()->parent())); }

void Level157_car::StopCarSound() { puzzles::StopClip(carSound); }

}  // namespace game
