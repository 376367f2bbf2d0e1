/*
 * Runs the level from events alone: Start hooks up the drags and triggers, and later steps happen
 * in their callbacks. OnHole and OnCarrot share isHoleBlocked and carrotCount, and each carrot
 * that lands is judged by the hole's state at that moment. The third one with the hole blocked
 * leads to the win; one landing while it is open starts RabbitOut, whose tween ends in Res.
 */
#include "stories/Emily/Emily17.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/EmilyImage.h"

namespace game {

void Emily17::Start() {
    for (const auto& carrot : carrots) {
        if (!carrot) continue;
        TriggerEmitter* relay = carrot.get();
        if (auto* drag = carrot->gameObject()->GetComponent<DraggableItem>())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this, relay] {
                // Pulled out of the ground: in front of the bed, still behind the basket's front.
                Transform* t = relay->transform();
                // Indices run from 0, so with nine children this gives 7 and leaves 8, the last
                // drawn, to the basket's front.
                if (Transform* parent = t->parent()) t->SetSiblingIndex(parent->childCount() - 2);
                ExtensionMethods::Play(havusSokmeAudio, false);
            });
        carrot->OnTriggerEnter2d.AddListener([this, relay](Collider2D& other) { OnCarrot(*relay, other); });
    }
    if (hole) hole->OnTriggerEnter2d.AddListener(this, &Emily17::OnHole);
}

void Emily17::OnHole(Collider2D& other) {
    if (other.name() != "rocks") return;
    hole->SetEnabled(false);
    isHoleBlocked = true;
    // Once blocked, the hole can't be dragged away again.
    if (auto* drag = hole->gameObject()->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (holeTargetPos) hole->transform()->SetPosition(holeTargetPos->position());
}

void Emily17::OnCarrot(TriggerEmitter& carrot, Collider2D& other) {
    if (other.name() != "basketFront") return;
    carrot.gameObject()->SetActive(false);
    // The count still holds the carrots placed before this one, so the first shows entry 0; it
    // must be raised only afterwards.
    if (carrotCount < static_cast<int>(carrotsPlaced.size())) level::Show(carrotsPlaced[carrotCount], true);
    AudioManager::PlaySnap();
    ++carrotCount;
    if (carrotCount == 3 && isHoleBlocked) {
        if (emily) emily->Smile();
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (XPos) level::WinNow(transform(), XPos->position());
        });
        return;
    }
    if (isHoleBlocked || isRabbitOut) return;
    RabbitOut();
}

void Emily17::RabbitOut() {
    // Set before the run begins, so a carrot landing during that second starts no second one.
    isRabbitOut = true;
    if (!rabbit || !hole || !rabbitTargetPos) return;
    Transform* r = rabbit->transform();
    r->gameObject()->SetActive(true);
    r->SetPosition(hole->transform()->position());
    Tweens::Move(r, rabbitTargetPos->position(), 1.0f).OnComplete([this] {
        ExtensionMethods::Play(havucEatAudio, false);
        if (rabbit) {
            rabbit->SetSprite(rabbitEating);
            rabbit->SetNativeSize();
        }
        // Read on arrival, not at the start: if a second carrot landed meanwhile, the count is 2
        // and entry 1 is hidden.
        if (carrotCount > 0 && carrotCount <= static_cast<int>(carrotsPlaced.size()))
            level::Show(carrotsPlaced[carrotCount - 1], false);
        if (emily) emily->Cry();
        Res();
    });
}

void Emily17::Res() {
    if (XPos)
        level::Restart(*this, resetted, XPos->position());
    else
        level::Restart(*this, resetted);
}

}  // namespace game
