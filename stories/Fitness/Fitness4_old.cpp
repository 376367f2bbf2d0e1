/*
 * Runs the climb with paired handles, where the one to drag is the partner of the girl's own
 * platform. Update moves the dragged handle's platform one way and the partner's handle and
 * platform the other, then tests whether the partner's platform, if she stands on it, is level
 * with the next. StepUp passes control to the next platform's partner, and at step 5 it sets over
 * and calls Win.
 */
#include "stories/Fitness/Fitness4_old.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Fitness4_old::Start() {
    fitness::RecordStairs(btns, platforms, btnsB, btnStartPoses, platformStartPoses);
    if (DraggableItem* handle = PartnerHandle(currentStep)) handle->Enable();
}

int Fitness4_old::Partner(int i) const {
    auto it = opposites.find(i);
    return it == opposites.end() ? -1 : it->second;
}

// By the default map, steps 0 to 5 are worked from handles 4, 3, 5, 1, 0 and 2.
DraggableItem* Fitness4_old::PartnerHandle(int i) const { return fitness::HandleAt(btnsB, Partner(i)); }

void Fitness4_old::Update() {
    if (over) return;
    const int n = static_cast<int>(std::min(btns.size(), platforms.size()));
    for (int i = 0; i < n; ++i) {
        DraggableItem* handle = btnsB[static_cast<size_t>(i)].get();
        if (!handle || !handle->dragging || !btns[static_cast<size_t>(i)]) continue;
        const float a = btns[static_cast<size_t>(i)]->anchoredPosition().y - btnStartPoses[static_cast<size_t>(i)];
        fitness::SetHeight(platforms[static_cast<size_t>(i)].get(), platformStartPoses[static_cast<size_t>(i)] + a);
        // A handle without a partner moves its own platform only.
        const int j = Partner(i);
        if (j < 0 || j >= n || !btns[static_cast<size_t>(j)]) continue;
        // Dragging handle 4 down 100 gives a = -100, so platform 4 drops 100 and platform 0 rises
        // 100.
        fitness::SetHeight(platforms[static_cast<size_t>(j)].get(), platformStartPoses[static_cast<size_t>(j)] - a);
        RectTransform* partner = btns[static_cast<size_t>(j)].get();
        // The partner's handle shifts with its platform, so a later drag of it starts from a
        // matching offset and the platform does not jump.
        partner->SetAnchoredPosition({partner->anchoredPosition().x, btnStartPoses[static_cast<size_t>(j)] - a});
        if (currentStep == j && currentStep + 1 < n && fitness::Aligned(platforms, currentStep, diffReq)) StepUp();
    }
}

void Fitness4_old::StepUp() {
    // Must precede the increment, because the partner is looked up from currentStep.
    if (DraggableItem* handle = PartnerHandle(currentStep)) handle->Disable();
    ++currentStep;
    if (!girl) return;
    Tweens::MoveX(girl.get(), btns[static_cast<size_t>(currentStep)]->position().x, 1.0f).OnComplete([this] {
        // At step 5 this still enables handle 2, but over is set just below and Update then
        // ignores it.
        if (DraggableItem* handle = PartnerHandle(currentStep)) handle->Enable();
        if (currentStep != 5) return;
        over = true;
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        Win(nullptr, 1.5f);
    });
}

void Fitness4_old::LateUpdate() { fitness::StandOn(girl.get(), platforms, currentStep); }

}  // namespace game
