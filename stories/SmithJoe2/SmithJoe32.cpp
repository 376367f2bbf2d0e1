/*
 * Settles the level by the name of what Joe touches: one containing "bat" or "trap" leads to Res,
 * exactly "end" leads to Win, and other names are ignored.
 */
#include "stories/SmithJoe2/SmithJoe32.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe32::Start() { joe->OnTriggerEnter2d.AddListener(this, &SmithJoe32::OnJoeEnter); }

void SmithJoe32::OnJoeEnter(Collider2D& other) {
    const std::string& name = other.name();
    if (name.find("bat") != std::string::npos || name.find("trap") != std::string::npos) {
        ExtensionMethods::Play(dieAudio, false);
        // Stops the bats' endless sweeps, which the scene builder tags with this same id.
        Tweens::Kill("items");
        if (auto* drag = joe->GetComponent<DraggableItem>()) drag->Disable();
        Res(0.0f);
    } else if (name == "end") {
        Tweens::Kill("items");
        ExtensionMethods::ReplaceWith(joe->gameObject(), joeDropped.get());
        ExtensionMethods::Play(splahsAudio, false);
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
