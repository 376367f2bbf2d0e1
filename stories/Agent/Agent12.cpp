/*
 * Runs a looping patrol of two guards and decides what happens when the dragged agent touches a
 * light, a barrel or the door. The alpha of the agent's image doubles as the hidden state: a
 * barrel sets it to 0, the next drag start puts it back to 1, and a light catches him only above
 * 0. Each light is a separate object, put back on its guard every frame.
 */
#include "stories/Agent/Agent12.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent12::Start() {
    // Read before the patrol moves anyone, since the way back ends on these points.
    if (guard1) guard1Pos = guard1->anchoredPosition();
    if (guard2) guard2Pos = guard2->anchoredPosition();
    if (agent) {
        agent->OnTriggerEnter2d.AddListener(this, &Agent12::Contact);
        if (auto* drag = agent->gameObject()->GetComponent<DraggableItem>()) drag->DragStartedEvent.AddListener(this, &Agent12::Seen);
    }
    if (!guard1 || !guard2 || !guard1Target || !guard2Target || !radar1 || !radar2) return;
    Sequence patrol = Tweens::NewSequence();
    patrol.AppendCallback([this] {
        guard1->SetLocalScale({1, 1, 1});
        radar1->SetLocalScale({1, 1, 1});
        guard2->SetLocalScale({-1, 1, 1});
        // Negating both axes turns this light half round: a zone hanging at y -150 below its guard
        // swings to +150, while the other guard's stays below. The second callback swaps them for
        // the way back.
        radar2->SetLocalScale({-1, -1, 1});
    });
    patrol.Append(Tweens::AnchorPos(guard1.get(), guard1Target->anchoredPosition(), guardDur).SetEase(Ease::Linear));
    patrol.Join(Tweens::AnchorPos(guard2.get(), guard2Target->anchoredPosition(), guardDur).SetEase(Ease::Linear));
    patrol.AppendCallback([this] {
        guard1->SetLocalScale({-1, 1, 1});
        radar1->SetLocalScale({-1, -1, 1});
        guard2->SetLocalScale({1, 1, 1});
        radar2->SetLocalScale({1, 1, 1});
    });
    patrol.Append(Tweens::AnchorPos(guard1.get(), guard1Pos, guardDur).SetEase(Ease::Linear));
    patrol.Join(Tweens::AnchorPos(guard2.get(), guard2Pos, guardDur).SetEase(Ease::Linear));
    // Stop() finds the patrol by this id.
    patrol.SetLoops(-1, LoopType::Restart).SetId(this);
}

void Agent12::LateUpdate() {
    if (radar1 && guard1) radar1->SetPosition(guard1->position());
    if (radar2 && guard2) radar2->SetPosition(guard2->position());
}

void Agent12::Seen() {
    if (auto* image = agent->gameObject()->GetComponent<Image>()) image->SetColor({1, 1, 1, 1});
}

void Agent12::Stop() {
    if (agent)
        if (auto* drag = agent->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    Tweens::Kill(this);
}

void Agent12::Contact(Collider2D& other) {
    const std::string& name = other.name();
    Image* image = agent->gameObject()->GetComponent<Image>();
    if (name.find("radar") != std::string::npos) {
        if (image && image->color().a > 0.0f) {
            Stop();
            Res(0.5f);
        }
        return;
    }
    if (name == "barrel") {
        ExtensionMethods::Play(inVarilAudio, false);
        if (image) image->SetColor({1, 1, 1, 0});
        Transform* barrel = other.transform();
        // Ending a pulse that still runs and resetting the scale lets a repeated touch start from
        // 1; the two yoyo loops of 0.5 s swell to 1.1 and return.
        Tweens::Kill(&other);
        barrel->SetLocalScale({1, 1, 1});
        Tweens::Scale(barrel, 1.1f, 0.5f).SetLoops(2, LoopType::Yoyo).SetId(&other);
        return;
    }
    if (name == "doorTrig") {
        ExtensionMethods::Play(windowAudio, false);
        agent->gameObject()->SetActive(false);
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
