/*
 * Sends a frog across once two leaves are placed and the bug is showing, in whichever order that
 * happens. OnLeaf and OnBugButton both test for the pair and call Jump; the animation events then
 * take over. Frog1Ended wins if the cat is aboard or else plays the return, and Frog2Ended unlocks
 * the frog and the button for another try.
 */
#include "stories/Tom/Tom15.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom15::Start() {
    for (const Ref<TriggerEmitter>& leaf : leaves) {
        if (!leaf) continue;
        // The event passes only the other collider, so the listener captures which leaf it belongs
        // to.
        Ref<TriggerEmitter> self = leaf;
        leaf->OnTriggerEnter2d.AddListener([this, self](Collider2D& other) {
            if (self) OnLeaf(self.get(), other);
        });
    }
    if (cat) cat->OnTriggerEnter2d.AddListener(this, &Tom15::OnCat);
    if (bugButton) bugButton->onPress.AddListener(this, &Tom15::OnBugButton);
}

void Tom15::SetFrogCollider(bool on) {
    if (!frog) return;
    if (auto* box = frog->GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}

void Tom15::Jump() {
    if (auto* animator = GetComponent<Animator>()) animator->Play("frog1");
    // With the collider off the cat can't board in mid-jump; Frog2Ended turns it on again.
    SetFrogCollider(false);
}

void Tom15::OnLeaf(TriggerEmitter* leaf, Collider2D& other) {
    if (other.gameObject()->tag() != "Player") return;
    AudioManager::PlaySnap();
    leaf->SetEnabled(false);
    if (auto* drag = leaf->GetComponent<DraggableItem>()) drag->Disable();
    leaf->transform()->SetPosition(other.transform()->position());
    if (auto* picture = leaf->GetComponent<Image>()) picture->raycastTarget = false;
    // The filled spot is removed so that the second leaf can't land on it too.
    other.gameObject()->SetActive(false);
    ++leafCount;
    // Covers the bug being called first: with one leaf down the button only shows it, and the
    // second leaf then starts the jump.
    if (leafCount == 2 && level::Shown(bug)) Jump();
}

void Tom15::OnCat(Collider2D& other) {
    if (other.name() != "frog") return;
    AudioManager::PlaySnap();
    cat->gameObject()->SetActive(false);
    if (frog) {
        frog->SetSprite(frogWithCat);
        frog->SetNativeSize();
    }
}

void Tom15::OnBugButton() {
    ExtensionMethods::Play(bugAppearAudio, false);
    level::Show(bug, true);
    // Locked until Frog2Ended, so the bug can't be called again during a jump.
    bugButton->interactable = false;
    if (leafCount == 2) Jump();
}

void Tom15::Frog1Ended() {
    // The sprite set by OnCat is the sole record that the cat is aboard.
    if (frog && frog->sprite() == frogWithCat) {
        level::Win(transform(), 1.0f);
    } else if (auto* animator = GetComponent<Animator>()) {
        animator->Play("frog2");
    }
    level::Show(bug, false);
    ExtensionMethods::Play(bugEatAudio, false);
}

void Tom15::Frog2Ended() {
    SetFrogCollider(true);
    if (bugButton) bugButton->interactable = true;
}

void Tom15::PlayJump() { ExtensionMethods::Play(jumpAudio, false); }

}  // namespace game
