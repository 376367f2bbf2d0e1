/*
 * Takes two dragged items in either order through one handler. No counter is kept: the in-hand
 * pictures themselves record what she already holds.
 */
#include "stories/Fitness/Fitness7.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness7::Start() {
    if (phone)
        phone->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (!over && other.name() == "girlTrig") Given(*phone, phoneInHand, cardInHand);
        });
    if (card)
        card->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (!over && other.name() == "girlTrig") Given(*card, cardInHand, phoneInHand);
        });
}

void Fitness7::Given(TriggerEmitter& item, const Ref<GameObject>& inHand, const Ref<GameObject>& otherInHand) {
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(item.gameObject(), inHand.get());
    // With the phone first, cardInHand is still hidden and this returns; the card then finds
    // phoneInHand shown and goes on to the win. Both pictures must therefore start hidden.
    if (!level::Shown(otherInHand)) return;
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
