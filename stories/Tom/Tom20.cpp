/*
 * Swaps the plain tree for a turnable one when the hippo touches it, then starts the crossing clip
 * once that tree is let go far enough over. The clip's last event calls Win.
 */
#include "stories/Tom/Tom20.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom20::Start() {
    if (treeWithHippo) {
        treeWithHippo->Init();
        if (auto* button = treeWithHippo->GetComponent<ButtonExtended>()) button->onRelease.AddListener(this, &Tom20::OnTreeReleased);
    }
    if (hippo) hippo->OnTriggerEnter2d.AddListener(this, &Tom20::OnHippo);
}

void Tom20::OnHippo(Collider2D& other) {
    if (other.name() != "tree" || !treeWithHippo) return;
    AudioManager::PlaySnap();
    hippo->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(other.gameObject(), treeWithHippo->gameObject());
}

void Tom20::OnTreeReleased() {
    // A turn of 50 degrees clockwise reads as -50 and passes; -30 returns here and leaves the tree
    // turnable for another try.
    if (over || ExtensionMethods::ClampAngle_180(treeWithHippo->angle()) > -40.0f) return;
    treeWithHippo->SetEnabled(false);
    // The scene leaves the animator disabled, so enabling it is what starts the crossing.
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
    over = true;
}

void Tom20::Win() {
    if (tomFace) tomFace->SetSprite(tomHappySprite);
    level::Win(transform(), 1.5f);
}

}  // namespace game
