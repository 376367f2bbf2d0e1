/*
 * Decides the level by the order of two actions, pressing the vase and bringing the card to the
 * reader. The pressed vase falls, and when it lands OnVasePressed shows vaseBroken and sends the
 * secretary to it. OnCardReader opens the door either way, then reads vaseBroken's visibility, the
 * only state the two share, to choose between Win and Res.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel4::Start() {
    if (vase) vase->onPress.AddListener(this, &SmithJoeBigzorbel4::OnVasePressed);
    if (cardReader) cardReader->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel4::OnCardReader);
    if (card) card->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
}

void SmithJoeBigzorbel4::OnVasePressed() {
    Transform* v = vase->transform();
    // The broken vase marks the landing spot even while it is hidden. The position is copied so
    // that the callback can send the secretary to the same place.
    const Vector3 floor = vaseBroken->transform()->position();
    Tweens::Jump(v, floor, 50.0f, 1, 1.0f);
    // The turn lasts as long as the jump, so its callback runs as the vase lands. Until then
    // vaseBroken stays hidden, and a card used during that second still counts as too early.
    Tweens::Rotate(v, {0.0f, 0.0f, 120.0f}, 1.0f).OnComplete([this, floor] {
        ExtensionMethods::Play(kapakYereDusme, false);
        ExtensionMethods::ReplaceWith(vase->gameObject(), vaseBroken.get());
        ExtensionMethods::ReplaceWith(secFaces[0].get(), secFaces[2].get());
        Tweens::Move(secratery.get(), floor, 1.0f).SetEase(Ease::Linear);
        ExtensionMethods::Play(reginaOh, 0.2f);
    });
    ExtensionMethods::Play(yereDusme, false);
}

void SmithJoeBigzorbel4::OnCardReader(Collider2D& other) {
    if (other.name() != "card") return;
    // The drag ends and the card stays in the reader.
    card->SetEnabled(false);
    card->dragging = false;
    // The scene turns this on so that a card dropped elsewhere goes back to the desk; a card that
    // was read must not.
    card->autoResetPosOnRelease = false;
    card->transform()->SetParent(cardReader->transform());
    ExtensionMethods::ReplaceWith(doors[0].get(), doors[1].get());
    ExtensionMethods::Play(kapiAcilma, false);
    const Vector3 door = doors[1]->transform()->position();
    if (level::Shown(vaseBroken)) {
        // The secretary has left her desk.
        Tweens::Move(smith.get(), door, 1.0f).SetEase(Ease::Linear).OnComplete([this] {
            smith->gameObject()->SetActive(false);
        });
        ExtensionMethods::Play(appearUzun, false);
        Win(transform(), 2.0f);
    } else {
        // The secretary is still at her desk, so she changes to face 1, not the startled face 2,
        // and heads for the door along with Smith.
        ExtensionMethods::ReplaceWith(secFaces[0].get(), secFaces[1].get());
        Tweens::Move(secratery.get(), door, 1.0f).SetEase(Ease::Linear);
        Tweens::Move(smith.get(), door, 1.0f).SetEase(Ease::Linear);
        ExtensionMethods::Play(appearUzun, false);
        Res(2.0f);
    }
}

}  // namespace game
