/*
 * Runs the walnut from drag to win through listeners set up once in Start. Trigger contacts keep
 * walnuttouch current, and letting go of the walnut reads it to decide whether the fall begins.
 * Landing plays the crack, whose clip event in the scene shows the kernel, and the kernel's own
 * trigger then waits for the bird.
 */
#include "puzzles/Level193.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level193::Start() {
    if (walnut) {
        if (auto* shell = walnut->GetComponent<TriggerEmitter>()) {
            shell->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
                if (other.gameObject()->name() == "heighttrig") walnuttouch = true;
            });
            shell->OnTriggerExit2d.AddListener([this](Collider2D& other) {
                if (other.gameObject()->name() == "heighttrig") walnuttouch = false;
            });
        }
        walnut->DragEndedEvent.AddListener([this] {
            // A release outside the zone changes nothing, so the walnut stays draggable for
            // another try.
            if (!walnuttouch) return;
            walnut->SetEnabled(false);
            puzzles::PlayClip(fallSound);
            Tweens::MoveY(walnut->transform(), walnutEndPos ? walnutEndPos->position().y : 0.0f, 0.7f)
                .SetEase(Ease::InCubic)
                .OnComplete([this] {
                    auto* anim = walnut->GetComponent<Animator>();
                    if (!anim) return;
                    anim->Play("anim");
                    // The crack clip lasts 0.4 s and shows the kernel in its last event, so the
                    // animator must stay on longer than that; 0.5 s leaves a margin.
                    ExtensionMethods::WaitAndDo(this, 0.5f, [anim = Ref<Animator>(anim)] {
                        if (anim) anim->SetEnabled(false);
                    });
                });
        });
    }
    if (walnutIn) walnutIn->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.gameObject()->name() != "birdtrig") return;
        puzzles::PlayClip(eatSound);
        walnutIn->gameObject()->SetActive(false);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
    });
}

}  // namespace game
