/*
 * Walks a guard between two points without end and wins when he touches the hole. Start builds the
 * patrol and hooks up the sounds, then everything waits on the hole's trigger. The lid only makes
 * a sound here; OnHole never asks whether it was moved.
 */
#include "stories/Eddie/Eddie1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie1::Start() {
    Transform* g = guard->transform();
    // The scene puts the guard at guardPos2, so each loop ends where the next begins; he is
    // mirrored at the end of each leg.
    patrol_ = Tweens::NewSequence();
    patrol_.Append(Tweens::Move(g, guardPos->transform()->position(), 4.0f).SetEase(Ease::Linear))
        .AppendCallback([g] { g->SetLocalScale({-1.0f, 1.0f, 0.0f}); })
        .Append(Tweens::Move(g, guardPos2->transform()->position(), 4.0f).SetEase(Ease::Linear))
        .AppendCallback([g] { g->SetLocalScale({1.0f, 1.0f, 0.0f}); })
        .SetLoops(-1);
    if (sewerLid) sewerLid->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(open, false); });
    if (auto* drag = hole->gameObject()->GetComponent<DraggableItem>()) {
        drag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
        drag->DragEndedEvent.AddListener([this] { ExtensionMethods::Play(yerlesmeTom, false); });
    }
    hole->OnTriggerEnter2d.AddListener(this, &Eddie1::OnHole);
    // Every start of the story's first level, replays included.
    level::LogEvent("c_start_story_eddie");
}

void Eddie1::OnHole(Collider2D& other) {
    if (over || other.name() != "guard") return;
    over = true;
    Transform* g = other.transform();
    Tweens::Scale(g, 0.0f, 0.5f);
    Tweens::Move(g, hole->transform()->position(), 0.5f);
    Tweens::Rotate(g, {0.0f, 0.0f, 70.0f}, 0.5f);
    ExtensionMethods::Play(yereDusme, false);
    ExtensionMethods::Play(manLaugh, yereDusme.length());
    // The patrol loops forever and would go on pulling him away from the hole.
    patrol_.Kill();
    Win(transform(), 1.5f);
}

}  // namespace game
