/*
 * Drives a level in which two guards patrol endlessly while the player drags two agents past them.
 * Start hooks both agents' trigger events to OnAgentEnter, which decides by the name of the
 * touched object: a radar loses, the handle opens the door, the door trigger takes an agent out.
 * isDoorOpen gates the last two. The patrol carries this as its tween id, which is how Stop ends
 * it.
 */
#include "stories/SmithJoe2/SmithJoe30.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe30::Start() {
    // Kept before the patrol moves anyone, because the second leg tweens back to these points.
    guard1Pos = guard1->anchoredPosition();
    guard2Pos = guard2->anchoredPosition();
    for (TriggerEmitter* who : {agent.get(), agent2.get()}) {
        who->OnTriggerEnter2d.AddListener([this, who](Collider2D& other) { OnAgentEnter(who, other); });
        if (auto* drag = who->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([who] {
                if (auto* image = who->GetComponent<Image>()) image->SetColor(Color::white());
            });
    }
    // One cycle is two legs of guardDur, 2 s at the default of 1. It ends where it began, so the
    // repeat shows no jump, and a callback flips guards and cones before each leg.
    Tweens::NewSequence()
        .AppendCallback([this] {
            guard1->SetLocalScale({1, 1, 1});
            radar1->SetLocalScale({1, 1, 1});
            guard2->SetLocalScale({-1, 1, 1});
            radar2->SetLocalScale({1, -1, 1});
        })
        .Append(Tweens::AnchorPos(guard1.get(), guard1Target->anchoredPosition(), guardDur).SetEase(Ease::Linear))
        .Join(Tweens::AnchorPos(guard2.get(), guard2Target->anchoredPosition(), guardDur).SetEase(Ease::Linear))
        .AppendCallback([this] {
            guard1->SetLocalScale({-1, 1, 1});
            radar1->SetLocalScale({-1, -1, 1});
            guard2->SetLocalScale({1, 1, 1});
            radar2->SetLocalScale({-1, 1, 1});
        })
        .Append(Tweens::AnchorPos(guard1.get(), guard1Pos, guardDur).SetEase(Ease::Linear))
        .Join(Tweens::AnchorPos(guard2.get(), guard2Pos, guardDur).SetEase(Ease::Linear))
        .SetLoops(-1)
        .SetId(this);
}

void SmithJoe30::LateUpdate() {
    radar1->SetPosition(guard1->position());
    radar2->SetPosition(guard2->position());
}

void SmithJoe30::Stop() {
    for (TriggerEmitter* who : {agent.get(), agent2.get()})
        if (auto* drag = who->GetComponent<DraggableItem>()) drag->Disable();
    Tweens::Kill(this);
}

void SmithJoe30::ClearRocks(float seconds) {
    rock1->SetAsLastSibling();
    for (RectTransform* rock : {rock1.get(), rock2.get()}) {
        // Off at once, not after the fade, so the way is free while the rocks are still visible.
        if (auto* collider = rock->GetComponent<Collider2D>()) collider->SetEnabled(false);
        Tweens::AnchorPosY(rock, 100.0f, seconds).SetRelative();
        if (auto* image = rock->GetComponent<Image>()) {
            Ref<Image> im = image;
            Tweens::To([im] { return im ? im->color() : Color::clear(); },
                       [im](Color c) { if (im) im->SetColor(c); }, Color(1, 1, 1, 0), seconds)
                .SetTarget(image);
        }
    }
}

void SmithJoe30::OnAgentEnter(TriggerEmitter* who, Collider2D& other) {
    const std::string& name = other.name();
    // A substring match, since the collider sits on a child of the cone, such as radar1View.
    if (name.find("radar") != std::string::npos) {
        Stop();
        Res(0.5f);
    } else if (name == "doorTrig" && isDoorOpen) {
        ExtensionMethods::Play(windowAudio, false);
        who->gameObject()->SetActive(false);
        // The old value is compared: the first agent out sees 0 and only raises count to 1, the
        // second sees 1 and wins.
        if (count++ == 1) Win(nullptr, 1.5f);
    } else if (name == "handle" && !isDoorOpen) {
        if (who == agent.get()) {
            ExtensionMethods::Play(salterAudio, false);
            // With this agent the door stays shut until the handle has moved for 0.5 s; with the
            // other it opens at once.
            Tweens::AnchorPos(handle.get(), handleTarget->anchoredPosition(), 0.5f).OnComplete([this] {
                isDoorOpen = true;
                ClearRocks(0.75f);
                door->SetSprite(door2);
                ExtensionMethods::Play(doorAudio, false);
            });
        } else {
            isDoorOpen = true;
            ClearRocks(0.5f);
            Tweens::AnchorPos(handle.get(), handleTarget->anchoredPosition(), 0.5f);
            door->SetSprite(door2);
        }
    }
}

}  // namespace game
