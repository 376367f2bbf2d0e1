/*
 * Runs two separate chains, each begun by the first drag of an item. The shoes only send Eddie
 * away; the win hangs on the socks, whose trigger knocks the vampire over and whose fall, once
 * finished, swaps the faces and calls Win.
 */
#include "stories/SmithJoe/SmithJoe9.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe9::Start() {
    ExtensionMethods::AddListenerOnce(shoes->DragStartedEvent, [this] { OnShoesOff(); });
    socks->OnTriggerEnter2d.AddListener(this, &SmithJoe9::OnSocksEnter);
    if (auto* drag = socks->GetComponent<DraggableItem>())
        ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { OnSocksOff(); });
}

void SmithJoe9::OnShoesOff() {
    ExtensionMethods::Play(shoesOffAudio, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        eddie->SetRight(-eddie->right());
        // Speed-based, so 150 is units per second, not a duration: from x = -430 the walk lasts
        // about 36 seconds, and nothing waits for it.
        Tweens::AnchorPosX(eddie.get(), 5000.0f, 150.0f).SetSpeedBased();
    });
}

void SmithJoe9::OnSocksOff() {
    ExtensionMethods::Play(socksOffAudio, false);
    // Only the image goes off; the object stays active because the scene parents the socksInner
    // picture to it.
    if (auto* image = socks->GetComponent<Image>()) image->SetEnabled(false);
    for (const Ref<GameObject>& go : socksInner) level::Show(go, true);
}

void SmithJoe9::OnSocksEnter(Collider2D& other) {
    // The first face doubles as the not-yet-hit flag, so the fall starts only while it shows.
    if (other.name() != "dracula" || !level::Shown(draculaFace1)) return;
    socks->SetEnabled(false);
    ExtensionMethods::ReplaceWith(draculaFace1.get(), draculaFace2.get());
    ExtensionMethods::Play(fallAudio, false);
    Tweens::Rotate(other.transform(), {0.0f, 0.0f, 90.0f}, 1.5f).SetEase(Ease::InCirc).OnComplete([this] {
        ExtensionMethods::Play(hitFloorAudio, false);
        smithjoe::Swap(face1, face2);
        Win(nullptr, 1.5f);
    });
}

}  // namespace game
