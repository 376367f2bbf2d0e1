/*
 * A tap starts the engine sound and a tween over the bridge, and arriving wins. A contact on the
 * way stops the tween, shows the broken bridge and, after a failure effect, has Level51 rebuild
 * the parts, this car included.
 */
#include "puzzles/Level51_car.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/Level51.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level51_car::Start() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    button->onClick.AddListener(
        [this, button] {
            button->SetInteractable(false);
            if (auto* engineSound = GetComponent<AudioSource>()) engineSound->Play();
            Tweens::AnchorPosX(GetComponent<RectTransform>(), kArrive, kDrive).SetId("car").OnComplete([this] {
                // The parent is the copy of the parts; the effect goes one level higher, outside
                // it.
                Transform* grandparent = transform()->parent() ? transform()->parent()->parent() : nullptr;
                puzzles::WinByEffect(*this, puzzles::Under(grandparent));
            });
        },
        {.owner = lifeToken()});
}

void Level51_car::OnTriggerEnter2D(Collider2D&) {
    // Uses the id given in Start; a drive left running would reach its end and win after the
    // crash.
    Tweens::Kill("car");
    // Only the picture is hidden, as this object still has to run the delayed failure.
    if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
    if (bridge) bridge->SetActive(false);
    if (broken) broken->SetActive(true);
    if (auto* source = GetComponent<AudioSource>()) {
        source->Stop();
        source->clip = kopruUpdated;
        source->Play();
    }
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        Transform* parent = transform()->parent();
        // The callback captures nothing and asks for the level anew, because Inst destroys this
        // car.
        puzzles::FailByEffect(*this, puzzles::At(parent, parent->position()), [] {
            if (Level51* level = Level51::instance()) level->Inst();
        });
    });
}

}  // namespace game
