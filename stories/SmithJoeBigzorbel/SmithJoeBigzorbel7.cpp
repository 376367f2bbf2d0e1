/*
 * Wins the level when the zorbel touches the ventilation. Start hooks up that trigger and the two
 * drag sounds; OnVentilation then does the rest in one pass, without waiting.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel7.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel7::Start() {
    if (ventilation) ventilation->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel7::OnVentilation);
    if (box) box->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(kostebekIceri, false); });
    if (zorbel) zorbel->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
}

void SmithJoeBigzorbel7::OnVentilation(Collider2D& other) {
    // The box can enter the shaft as well and must not count.
    if (other.name() != "zorbel") return;
    zorbel->SetEnabled(false);
    Tweens::Move(zorbel->transform(), ventilation->transform()->position() + Vector3(0.0f, 200.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    zombi->SetActive(true);
    ExtensionMethods::Play(bulutAppear, false);
    ExtensionMethods::ReplaceWith(smithFaces[0].get(), smithFaces[1].get());
    // The delay of 1.5 s leaves time for the one-second rise.
    Win(transform(), 1.5f);
}

}  // namespace game
