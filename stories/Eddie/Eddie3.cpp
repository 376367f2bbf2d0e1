/*
 * Eddie and the guards each run to pos1, and the building's height at the moment of arrival
 * decides what follows. Lowered, RunOn sends the arrival on to pos2; raised, Eddie stays put,
 * while the guards' arrival calls Win.
 */
#include "stories/Eddie/Eddie3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie3::Start() {
    for (int i = 0; i < 3; ++i) ExtensionMethods::Play(siren, static_cast<float>(i) * siren.length());
    const float x1 = pos1->transform()->position().x;
    Tweens::MoveX(guards->transform(), x1, 10.0f).SetEase(Ease::Linear).OnComplete([this] { OnGuardsArrived(); });
    Tweens::MoveX(eddie->transform(), x1, 5.0f).SetEase(Ease::Linear).OnComplete([this] { OnEddieArrived(); });
    if (auto* drag = building->GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(disappear, false); });
    eddie->OnTriggerEnter2d.AddListener(this, &Eddie3::OnEddie);
}

bool Eddie3::BuildingDown() const {
    // Level with the mark still counts as down.
    return building->transform()->position().y <= buildingDownPos->transform()->position().y;
}

void Eddie3::RunOn(Transform* runner, float seconds) {
    runner->SetParent(building->transform()->parent());
    // Local heights compare only under one parent; the scene puts pos1 beside the building, hence
    // the reparenting first.
    runner->SetLocalPosition({runner->localPosition().x, pos1->transform()->localPosition().y, 0.0f});
    Tweens::MoveX(runner, pos2->transform()->position().x, seconds).SetEase(Ease::Linear);
}

void Eddie3::OnEddieArrived() {
    if (BuildingDown()) RunOn(eddie->transform(), 10.0f);
}

void Eddie3::OnGuardsArrived() {
    if (BuildingDown()) {
        // If the building stays down, the guards would reach pos2 at 10 + 4 = 14 s and Eddie at 5
        // + 10 = 15 s, so they catch up with him on the way.
        RunOn(guards->transform(), 4.0f);
        return;
    }
    ExtensionMethods::Play(manLaugh, false);
    Win(transform(), 1.5f);
}

void Eddie3::OnEddie(Collider2D& other) {
    if (other.name() == "guard") Res(0.0f);
}

}  // namespace game
