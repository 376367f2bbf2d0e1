/*
 * Keeps a chase going in Update while the fish's trigger changes whom the shark is after. state
 * tells the holder, 0 for Joe and 1 for Smith, and count the accepted hand-overs; over, set by
 * either ending, stops both the chase and further hand-overs.
 */
#include "stories/SmithJoe/SmithJoe13.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe13::Start() {
    if (!badPlayed.value()) {
        badPlayed = true;
        ExtensionMethods::Play(manLaughAudio, false);
    }
    Tweens::AnchorPosX(eddie.get(), 1000.0f, 150.0f).SetSpeedBased().SetEase(Ease::Linear).SetDelay(1.0f);
    drag_ = fish->GetComponent<DraggableItem>();
    fish->OnTriggerEnter2d.AddListener(this, &SmithJoe13::OnFishEnter);
}

void SmithJoe13::Update() {
    if (over) return;
    RectTransform* chased = state == 0 ? joe.get() : smith.get();
    smithjoe::Chase(*shark, chased->anchoredPosition(), sharkSpeed);
    if (Vector2::Distance(shark->anchoredPosition(), chased->anchoredPosition()) < distReq) {
        over = true;
        Res(0.0f);
    }
}

void SmithJoe13::OnFishEnter(Collider2D& other) {
    if (over) return;
    int to;
    // A drop on the present holder is ignored and Smith cannot be first, so holders alternate from
    // Joe: hand-overs 1, 3 and 5 are his.
    if (other.name() == "joeTrig" && state != 0)
        to = 0;
    else if (other.name() == "smithTrig" && state != 1 && count >= 1)
        to = 1;
    else
        return;
    state = to;
    AudioManager::PlaySnap();
    Transform* f = fish->transform();
    f->SetParent(other.transform(), true);
    f->SetPosition(other.transform()->position());
    if (drag_) {
        // The drag ends here, and the new holder's place becomes the start position, so it has to
        // be read after the fish is moved.
        drag_->dragging = false;
        drag_->startPos = drag_->pos();
    }
    shark->SetRight(-shark->right());
    ++count;
    if (to != 0 || count != 5) return;
    ExtensionMethods::Play(numbAudio, false);
    over = true;
    if (drag_) drag_->Disable();
    if (auto* image = shark->GetComponent<Image>()) image->SetEnabled(false);
    level::Show(shark2, true);
    smithjoe::Swap(face1, face2);
    Win(nullptr, 2.5f);
}

}  // namespace game
