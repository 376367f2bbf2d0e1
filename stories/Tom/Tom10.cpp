/*
 * Links three dragged objects through the triggers they enter, each handler answering to one
 * trigger name. The key opens the cage, brings out the other cats picture and sets
 * `areCatsScared`; the chocolate wins the level only after that. The mouse is replaced at the
 * bench, which breaks a second later, and sets no flag.
 */
#include "stories/Tom/Tom10.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom10::Start() {
    if (chocolate) {
        chocolate->OnTriggerEnter2d.AddListener(this, &Tom10::OnChocolate);
        if (auto* drag = chocolate->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([this] {
                // The new parent comes first, since the sibling order set next counts within the
                // parent the chocolate has by then.
                chocolate->transform()->SetParent(transform(), true);
                chocolate->transform()->SetAsLastSibling();
            });
    }
    if (mouse) mouse->OnTriggerEnter2d.AddListener(this, &Tom10::OnMouse);
    if (key) {
        key->OnTriggerEnter2d.AddListener(this, &Tom10::OnKey);
        if (auto* drag = key->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([this] { key->transform()->SetAsLastSibling(); });
    }
}

void Tom10::OnChocolate(Collider2D& other) {
    // Chocolate brought before the cats are scared is ignored and stays draggable, so it can be
    // brought again.
    if (other.name() != "catTrig" || !areCatsScared) return;
    if (catFace) catFace->SetSprite(catHappySprite);
    chocolate->SetEnabled(false);
    if (auto* drag = chocolate->GetComponent<DraggableItem>()) drag->Disable();
    Tweens::Scale(chocolate->transform(), 0.0f, 0.5f);
    ExtensionMethods::Play(girlCatMeowAudio, false);
    if (tomFace) tomFace->SetSprite(tomHappySprite);
    level::Win(transform(), 1.5f);
}

void Tom10::OnMouse(Collider2D& other) {
    if (other.name() != "benchTrig") return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(mouse->gameObject(), mouse2.get());
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        ExtensionMethods::ReplaceWith(bench.get(), benchBroken.get());
        ExtensionMethods::Play(breakAudio, false);
    });
}

void Tom10::OnKey(Collider2D& other) {
    if (other.name() != "keyTrig") return;
    key->SetEnabled(false);
    if (auto* drag = key->GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::Play(keyAudio, false);
    // The cage opens and the flag is set only when the key has finished shrinking; chocolate that
    // arrives during that half second doesn't count yet.
    Tweens::Scale(key->transform(), 0.0f, 0.5f).OnComplete([this] {
        ExtensionMethods::Play(barkAudio, false);
        ExtensionMethods::ReplaceWith(cageClosed.get(), cageOpen.get());
        ExtensionMethods::ReplaceWith(cats.get(), cat2.get());
        areCatsScared = true;
    });
}

}  // namespace game
