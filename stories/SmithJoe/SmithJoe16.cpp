/*
 * Joe's first step into the light starts the chase and frees Smith to be dragged. From then on
 * Update steers both vampires at Joe each frame, while their own triggers record whether each has
 * left the light. Smith reaching the door settles the level by those two flags; Joe being caught
 * loses it earlier.
 */
#include "stories/SmithJoe/SmithJoe16.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe16::Start() {
    joeRT = joe->transform()->asRect();
    vamp1RT = vamp1->transform()->asRect();
    vamp2RT = vamp2->transform()->asRect();
    for (auto [vamp, far] : {std::pair{vamp1, &isVamp1Far}, std::pair{vamp2, &isVamp2Far}}) {
        // The lambda copies a pointer to the level's flag, not the loop variable, so it stays
        // valid after the loop.
        vamp->OnTriggerEnter2d.AddListener([far](Collider2D& other) {
            if (other.name() == "vampireAreaTrig") *far = false;
        });
        vamp->OnTriggerExit2d.AddListener([far](Collider2D& other) {
            if (other.name() == "vampireAreaTrig") *far = true;
        });
    }
    joe->OnTriggerEnter2d.AddListener(this, &SmithJoe16::OnJoeEnter);
    smith->OnTriggerEnter2d.AddListener(this, &SmithJoe16::OnSmithEnter);
}

void SmithJoe16::Update() {
    // Stopping once the level is decided leaves the vampires to the tweens that OnSmithEnter
    // starts.
    if (over || !isFollowing) return;
    smithjoe::Chase(*vamp1RT, joeRT->anchoredPosition(), vampSpeed);
    smithjoe::Chase(*vamp2RT, joeRT->anchoredPosition(), vampSpeed);
}

void SmithJoe16::StopDragging() {
    for (const Ref<TriggerEmitter>& hero : {joe, smith})
        if (auto* drag = hero->GetComponent<DraggableItem>()) drag->SetEnabled(false);
}

void SmithJoe16::OnJoeEnter(Collider2D& other) {
    if (over) return;
    if (other.name() == "vampireAreaTrig" && !isFollowing) {
        isFollowing = true;
        if (auto* drag = smith->GetComponent<DraggableItem>()) drag->SetEnabled(true);
        return;
    }
    // "vampireAreaTrig" contains "vamp" too, so once the chase is on, stepping back into the light
    // loses just as touching vamp1 does. The return above spares only the first entry.
    if (other.name().find("vamp") == std::string::npos) return;
    over = true;
    Res(1.0f);
    StopDragging();
}

void SmithJoe16::OnSmithEnter(Collider2D& other) {
    if (over || other.name() != "doorTrig") return;
    over = true;
    StopDragging();
    // One vampire still in the light is enough to lose.
    if (isVampFar()) {
        Tweens::Move(smith->transform(), smithTarget->transform()->position(), 0.5f);
        Win(nullptr, 1.0f);
        return;
    }
    const Vector3 at = smith->transform()->position();
    // Both reach Smith in 0.25 s, within the 0.5 passed to Res.
    Tweens::Move(vamp1->transform(), at, 0.25f);
    Tweens::Move(vamp2->transform(), at, 0.25f);
    Res(0.5f);
}

}  // namespace game
