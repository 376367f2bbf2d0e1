/*
 * Wins when the hatch is open and the pile of crates gives the right count. The wrench touching
 * the lid starts the opening, which also activates the exit trigger; the scene keeps that inactive
 * until then, so a finished pile alone does not win.
 */
#include "stories/SmithJoe2/SmithJoe35.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/CratePile.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe35::Start() {
    crates::Wire(boxes, boxesDI, count);
    boxesC.clear();
    for (const Ref<Rigidbody2D>& box : boxes) boxesC.emplace_back(box->GetComponent<Collider2D>());
    wrench->OnTriggerEnter2d.AddListener(this, &SmithJoe35::OnWrenchEnter);
    // Listens to stay, not enter: Joe may already be inside when the count reaches 11, and no new
    // enter would come.
    exitTrig->OnTriggerStay2d.AddListener(this, &SmithJoe35::OnExitStay);
}

void SmithJoe35::OnWrenchEnter(Collider2D& other) {
    if (other.name() != "lid") return;
    ExtensionMethods::Play(sokAudio, false);
    ExtensionMethods::WaitAndDo(this, 0.75f, [this] {
        ExtensionMethods::Play(slideAudio, false);
        Tweens::AnchorPosX(lid.get(), 100.0f, 0.75f).SetRelative();
        wrench->SetEnabled(false);
        exitTrig->gameObject()->SetActive(true);
    });
}

void SmithJoe35::OnExitStay(Collider2D& other) {
    // A ladder one crate short reads 2 x 4 + 1 = 9 and is refused.
    if (over || other.name() != "joeTrig" || count != 11) return;
    over = true;
    for (const Ref<Rigidbody2D>& box : boxes) {
        box->SetIsKinematic(true);
        // A kinematic body still moves by its velocity, so this is zeroed to hold the pile.
        box->SetVelocity(Vector2::zero());
    }
    for (const Ref<DraggableItem>& drag : boxesDI)
        if (drag) drag->Disable();
    Win(nullptr, 1.5f);
}

}  // namespace game
