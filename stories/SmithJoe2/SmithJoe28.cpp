/*
 * Lets the player move two heroes along the wagons until the crowbar reaches the screw, then
 * judges where they stand. OnCrowEnter freezes the heroes and drops the screw, and a second later
 * Uncoupled sends the back wagon off. Each hero's x against minx decides between the win and the
 * loss.
 */
#include "stories/SmithJoe2/SmithJoe28.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe28::Start() {
    if (auto* drag = crow->GetComponent<DraggableItem>())
        ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { ExtensionMethods::Play(sopaSokAudio, false); });
    crow->OnTriggerEnter2d.AddListener(this, &SmithJoe28::OnCrowEnter);
}

void SmithJoe28::OnCrowEnter(Collider2D& other) {
    if (!crow->enabled() || other.name() != "vida") return;
    // Switched off at once, so the check above turns away later contacts.
    crow->SetEnabled(false);
    ExtensionMethods::Play(gevsetmeAudio, false);
    // With dragging off, nobody can be moved to the other wagon during the second before Uncoupled
    // checks.
    for (const Ref<RectTransform>& hero : {agent, joe})
        if (auto* drag = hero->GetComponent<DraggableItem>()) drag->Disable();
    Tweens::AnchorPosY(other.transform()->asRect(), -5000.0f, 200.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Uncoupled(); });
}

void SmithJoe28::Uncoupled() {
    ExtensionMethods::Play(kilitOpenAudio, false);
    Tweens::AnchorPosX(vagon2.get(), -5000.0f, vagon2Speed).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    bool safe = true;
    for (const Ref<RectTransform>& hero : {agent, joe}) {
        // With minx at 317, a hero at x 350 is safe and one at -150 is carried off.
        if (hero->anchoredPosition().x >= minx) continue;
        safe = false;
        // As a child of the wagon, the hero rolls away with it.
        hero->SetParent(vagon2.get());
    }
    if (safe) {
        smithjoe::Swap(face1, face2);
        Win(nullptr, 1.5f);
    } else {
        Res(3.0f);
    }
}

}  // namespace game
