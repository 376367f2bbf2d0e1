/*
 * Chains a button press, a drag and a drop into a win. OnPress enables the socks' drag helper, the
 * first drag swaps their picture, and OnSocks accepts the drop on the named zone.
 */
#include "stories/Tom/Tom13.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom13::Start() {
    // Handled once, since the woman is swapped a single time and doesn't sit up again.
    if (btn) btn->onPress.AddListener(this, &Tom13::OnPress, {.once = true});
    if (!socks) return;
    if (auto* drag = socks->GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([this] { ExtensionMethods::ReplaceWith(sock1.get(), sock2.get()); },
                                           {.once = true});
    socks->OnTriggerEnter2d.AddListener(this, &Tom13::OnSocks);
}

void Tom13::OnPress() {
    ExtensionMethods::Play(yatirmaAudio, false);
    ExtensionMethods::ReplaceWith(woman1.get(), woman2.get());
    if (auto* drag = socks->GetComponent<DraggableItem>()) drag->Enable();
}

void Tom13::OnSocks(Collider2D& other) {
    if (other.name() != "sockTrig") return;
    // Switched off before the win so that another contact doesn't declare it twice.
    socks->SetEnabled(false);
    ExtensionMethods::Play(sockAudio, false);
    ExtensionMethods::ReplaceWith(tom1.get(), tom2.get());
    level::Win(transform(), 1.0f);
}

}  // namespace game
