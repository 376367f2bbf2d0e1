/*
 * Runs a two-step puzzle driven by trigger contacts. The knife touching the watermelon hides the
 * knife and swaps the melon for its halves; the letter touching the arm swaps the arm and Smith
 * pictures and calls Win. Start connects both contacts, so neither handler runs before it.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel2::Start() {
    ExtensionMethods::Play(jazz, false);
    if (watermelon) watermelon->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel2::OnWatermelon);
    if (armFront) armFront->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel2::OnArm);
    for (DraggableItem* item : {knife.get(), letter.get()})
        if (item) item->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
}

void SmithJoeBigzorbel2::OnWatermelon(Collider2D& other) {
    if (other.name() != "knife") return;
    knife->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(watermelon->gameObject(), watermelonHalf.get());
    ExtensionMethods::Play(cutWatermelon, false);
}

void SmithJoeBigzorbel2::OnArm(Collider2D& other) {
    // Nothing here checks that the melon was cut: the order holds because the scene lays the whole
    // melon over the letter, where it takes the touches.
    if (other.name() != "letter") return;
    ExtensionMethods::ReplaceWith(armFront->gameObject(), armFrontWithLetter.get());
    ExtensionMethods::ReplaceWith(smiths[0].get(), smiths[1].get());
    letter->gameObject()->SetActive(false);
    Win(transform(), 1.5f);
    AudioManager::PlaySnap();
    ExtensionMethods::Play(smithWhat, 0.5f);
}

}  // namespace game
