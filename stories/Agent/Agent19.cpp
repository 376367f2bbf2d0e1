/*
 * Lets the agent leave the roof by a drag, and settles win or loss by whether he took the umbrella
 * first. A tap on the folded umbrella swaps in the open one, touching that sets isUmbrealld, and
 * entering or leaving agentTrig keeps isFlying current. Nothing is decided until the drag ends,
 * when OnDragEnded reads both flags.
 */
#include "stories/Agent/Agent19.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent19::Start() {
    if (umbClosed) umbClosed->onPress.AddListener(this, &Agent19::OnUmbrella);
    if (!agent) return;
    agent->OnTriggerEnter2d.AddListener(this, &Agent19::OnEnter);
    agent->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.name() == "agentTrig") isFlying = false;
    });
    if (auto* drag = agent->GetComponent<DraggableItem>()) drag->DragEndedEvent.AddListener(this, &Agent19::OnDragEnded);
}

void Agent19::OnUmbrella() {
    ExtensionMethods::Play(umbOpenAudio, false);
    if (umbClosed) ExtensionMethods::ReplaceWith(umbClosed->gameObject(), umbOpen.get());
}

void Agent19::OnEnter(Collider2D& other) {
    if (other.name() == "umbOpen") {
        AudioManager::PlaySnap();
        level::Show(umbOpen, false);
        if (auto* image = agent->GetComponent<Image>()) {
            image->SetSprite(agentWithUmbrella);
            // The new sprite brings its own proportions, so the rect takes its size; the scale
            // reset below drops the reduced one, 0.8 in the scene, so that size shows in full.
            image->SetNativeSize();
        }
        agent->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        isUmbrealld = true;
    } else if (other.name() == "agentTrig") {
        isFlying = true;
    }
}

void Agent19::OnDragEnded() {
    if (!isFlying || !agentTarget) return;
    // From here a tween moves him, and a further drag would pull against it.
    if (auto* drag = agent->GetComponent<DraggableItem>()) drag->Disable();
    RectTransform* rt = agent->gameObject()->rectTransform();
    if (isUmbrealld) {
        ExtensionMethods::Play(flyAudio, false);
        Tweens::Move(rt, agentTarget->position(), 2.5f).SetEase(Ease::Linear).OnComplete([this] {
            Win(nullptr, 1.5f);
        });
        return;
    }
    ExtensionMethods::Play(fallAudio, false);
    rt->SetPivot({0.5f, 0.5f});
    // He drops straight down: his own x is kept and only y goes to the target's height.
    Tweens::AnchorPos(rt, {rt->anchoredPosition().x, agentTarget->anchoredPosition().y}, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([this, rt] {
            Tweens::Kill(rt);
            Res(0.0f);
        });
    // 450 degrees is one and a quarter turns, added to his present angle during the same second as
    // the drop; the id lets Kill(rt) above end it before Res.
    Tweens::Rotate(rt, {0.0f, 0.0f, 450.0f}, 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear).SetId(rt);
}

}  // namespace game
