/*
 * Handles two contacts: the crab on the donkey and the banana on the gorilla. OnCrabStay plays the
 * scream and swaps in the awake bison if the donkey is near enough, while OnBanana feeds the
 * gorilla and reports the win. OnBanana does not check the bison; the scene keeps the banana out
 * of reach by laying the bison's picture over it.
 */
#include "stories/Tom/Tom23.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom23::Start() {
    if (crab) {
        crab->OnTriggerStay2d.AddListener(this, &Tom23::OnCrabStay);
        if (auto* drag = crab->GetComponent<DraggableItem>())
            drag->DragEndedEvent.AddListener([this] {
                if (auto* d = crab->GetComponent<DraggableItem>()) d->ResetPosition();
            });
    }
    if (banana) banana->OnTriggerEnter2d.AddListener(this, &Tom23::OnBanana);
}

void Tom23::OnCrabStay(Collider2D& other) {
    if (other.name() != "donkey") return;
    Debug::Log("AA III!");
    ExtensionMethods::Play(crabBiteAudio, false);
    // The stay event repeats while the contact lasts, so the emitter is off until the 1 s wait
    // below turns it back on.
    crab->SetEnabled(false);
    if (donkey) donkey->SetSprite(donkeyScreamSprite);
    if (auto* drag = crab->GetComponent<DraggableItem>()) drag->ResetPosition();
    if (bison && donkey) {
        float d = Vector2::Distance(bison->anchoredPosition(), donkey->rectTransform()->anchoredPosition());
        std::ostringstream line;
        line << "dist:" << d;
        Debug::Log(line.str());
        // At the scene's starting places, (-250, 300) and (300, -400), the distance is about 890,
        // so the donkey has to be moved first.
        if (d < bisonDistReq) ExtensionMethods::ReplaceWith(bison->gameObject(), bisonAwake.get());
    }
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (crab) crab->SetEnabled(true);
        if (donkey) donkey->SetSprite(donkeyNormalSprite);
    });
}

void Tom23::OnBanana(Collider2D& other) {
    if (other.name() != "gorilla") return;
    ExtensionMethods::Play(eatAudio, false);
    banana->SetEnabled(false);
    if (auto* drag = banana->GetComponent<DraggableItem>()) drag->Disable();
    // The shrink and the move both take 0.5 s, so the banana vanishes as it arrives and the faces
    // change then.
    Tweens::Scale(banana->transform(), 0.0f, 0.5f);
    Tweens::Move(banana->transform(), other.transform()->position(), 0.5f).OnComplete([this] {
        if (gorilla) gorilla->SetSprite(gorillaHappySprite);
        if (tomFace) tomFace->SetSprite(tomHappySprite);
        level::Win(transform(), 1.0f);
    });
}

}  // namespace game
