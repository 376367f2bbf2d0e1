/*
 * Lets the rope be pulled only while the crate contacts and the marked crate's position both fit,
 * then turns the pull into the win.
 */
#include "stories/Prison/Prison16.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/CratePile.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/PrisonKit.h"

namespace game {

void Prison16::Start() {
    // Each crate stays where it stands until it is first taken; from then on it falls.
    crates::Wire(boxes, boxesDI, count);
    theBox->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.name() == "trig") isBoxOnPlace = true;
    });
    theBox->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.name() == "trig") isBoxOnPlace = false;
    });
    rope->onPress.AddListener(this, &Prison16::Pulled);
}

// Both crates count each contact, so a column of four has three contacts and a count of 6; a fifth
// crate on top makes it 8 and the rope goes dead again.
void Prison16::Update() { rope->interactable = count == 6 && isBoxOnPlace; }

void Prison16::Pulled() {
    ExtensionMethods::ReplaceWith(rope->gameObject(), rope2.get());
    ExtensionMethods::Play(ropeAudio, false);
    prison::ShowAll(face1, false);
    prison::ShowAll(face2, true);
    for (const Ref<DraggableItem>& drag : boxesDI)
        if (drag) drag->Disable();
    Win(nullptr, 1.5f);
}

}  // namespace game
