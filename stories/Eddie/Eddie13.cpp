/*
 * Decides the level by which trigger Jack enters first. Start sends him to Eddie at a steady pace
 * over 10 s and wires the drag sounds; OnHole stops that walk and wins, while OnEddie knocks Eddie
 * over and loses. Both handlers ignore anything not named jack.
 */
#include "stories/Eddie/Eddie13.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie13::Start() {
    Tweens::Move(jack->transform(), eddie->transform()->position(), 10.0f).SetEase(Ease::Linear);
    grass->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(bulutAppear, false); });
    sewerLid->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(open, false); });
    auto* holeDrag = hole->gameObject()->GetComponent<DraggableItem>();
    holeDrag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    holeDrag->DragEndedEvent.AddListener([this] { ExtensionMethods::Play(yerlesme, false); });
    hole->OnTriggerEnter2d.AddListener(this, &Eddie13::OnHole);
    eddie->OnTriggerEnter2d.AddListener(this, &Eddie13::OnEddie);
}

void Eddie13::OnHole(Collider2D& other) {
    if (other.name() != "jack") return;
    Transform* t = jack->transform();
    // Without this the walk would go on setting his position and fight the drop below.
    Tweens::Kill(t);
    ExtensionMethods::Play(yereDusme, false);
    ExtensionMethods::Play(manLaugh, yereDusme.length());
    // Only x snaps to the hole; he keeps his height, so the drop starts from where he was walking.
    t->SetPosition({holeMask->position().x, t->position().y, 0.0f});
    t->SetParent(holeMask.get(), true);
    Tweens::MoveY(t, -500.0f, 1.0f).SetEase(Ease::InSine);
    Win(transform(), 1.5f);
}

void Eddie13::OnEddie(Collider2D& other) {
    if (other.name() != "jack") return;
    Transform* t = eddie->transform();
    Tweens::MoveX(t, -200.0f, 1.0f);
    Tweens::Rotate(t, {0.0f, 0.0f, 100.0f}, 1.0f);
    Res(0.0f);
}

}  // namespace game
