/*
 * Runs a stealth puzzle from two handlers. A looping tween swings the light while the chisel is
 * dragged; ChiselOver tells being caught from landing in the bowl, and LidPressed flips the toilet
 * sprite, which also serves as the record of whether the lid is open. Winning needs them in turn:
 * lid open, chisel in, lid shut.
 */
#include "stories/Prison/Prison7.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison7::Start() {
    auto* drag = chisel->GetComponent<DraggableItem>();
    ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { chisel->transform()->SetAsLastSibling(); });
    // The turn is relative: from the scene's -85 degrees the beam swings to +20 and back.
    // ChiselOver stops it by the id set here.
    Tweens::Rotate(light.get(), {0.0f, 0.0f, 105.0f}, lightSpeed, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad)
        .SetId(light);
    chisel->OnTriggerStay2d.AddListener(this, &Prison7::ChiselOver);
    btn->onPress.AddListener([this] { LidPressed(); });
}

// Runs on stay, not enter, so a chisel already resting on the toilet goes in once the lid opens.
void Prison7::ChiselOver(Collider2D& other) {
    if (over) return;
    if (other.name() == "light") {
        Tweens::Kill(light);
        chisel->SetEnabled(false);
        chisel->GetComponent<DraggableItem>()->SetEnabled(false);
        Tweens::AnchorPosY(cop.get(), 50.0f, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
        Tweens::Scale(disclaimer.get(), Vector3::one(), 0.75f).SetEase(Ease::OutBack);
        over = true;
        Res(1.5f);
    } else if (other.name() == "chiselTrig" && toilet->sprite() == toiletOpen) {
        chisel->GetComponent<DraggableItem>()->SetEnabled(false);
        chisel->GetComponent<Image>()->SetEnabled(false);
        chisel->transform()->SetPosition(chiselInToilet->transform()->position());
        chiselInToilet->SetActive(true);
    }
}

void Prison7::LidPressed() {
    if (over) return;
    if (toilet->sprite() == toiletClosed) {
        ExtensionMethods::Play(openAudio, false);
        toilet->SetSprite(toiletOpen);
        return;
    }
    ExtensionMethods::Play(closeAudio, false);
    toilet->SetSprite(toiletClosed);
    // Shut on an empty bowl, the lid can be opened again.
    if (!chiselInToilet->activeSelf()) return;
    chiselInToilet->SetActive(false);
    chisel->SetEnabled(false);
    btn->interactable = false;
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
