/*
 * Ties each platform's height to its handle and walks the girl along the row. While a handle is
 * dragged, Update moves its platform, and once platform currentStep is level with the next, StepUp
 * locks that handle, advances currentStep and slides her over. When the slide ends, the next
 * handle is enabled, or at step 5 the level is won.
 */
#include "stories/Fitness/Fitness4.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Fitness4::Start() {
    // Has to come first: Update indexes btnsB and both start lists as far as btns and platforms
    // reach.
    fitness::RecordStairs(btns, platforms, btnsB, btnStartPoses, platformStartPoses);
    for (const Ref<DraggableItem>& handle : btnsB)
        if (handle) handle->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(stairMoveAudio, false); });
    if (DraggableItem* handle = fitness::HandleAt(btnsB, currentStep)) handle->Enable();
}

void Fitness4::Update() {
    if (over) return;
    const int n = static_cast<int>(std::min(btns.size(), platforms.size()));
    for (int i = 0; i < n; ++i) {
        DraggableItem* handle = btnsB[static_cast<size_t>(i)].get();
        if (!handle || !handle->dragging || !btns[static_cast<size_t>(i)]) continue;
        // Measured from the start pose, not frame by frame, so no error builds up: a handle 240
        // above its start puts a platform that began at 200 at 440.
        const float moved = btns[static_cast<size_t>(i)]->anchoredPosition().y - btnStartPoses[static_cast<size_t>(i)];
        fitness::SetHeight(platforms[static_cast<size_t>(i)].get(), platformStartPoses[static_cast<size_t>(i)] + moved);
        // The top platform has no next one to step onto.
        if (i == currentStep && i + 1 < n && fitness::Aligned(platforms, currentStep, diffReq)) StepUp();
    }
}

void Fitness4::StepUp() {
    if (DraggableItem* handle = fitness::HandleAt(btnsB, currentStep)) handle->Disable();
    // Raised before the slide, so the old platform cannot trigger a second step meanwhile.
    ++currentStep;
    ExtensionMethods::Play(girlMoveAudio, false);
    if (!girl) return;
    Tweens::MoveX(girl.get(), btns[static_cast<size_t>(currentStep)]->position().x, 1.0f).OnComplete([this] {
        // Step 5 is the last of the scene's six platforms, counted from 0.
        if (currentStep != 5) {
            if (DraggableItem* handle = fitness::HandleAt(btnsB, currentStep)) handle->Enable();
            return;
        }
        over = true;
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        Win(nullptr, 1.5f);
    });
}

void Fitness4::LateUpdate() { fitness::StandOn(girl.get(), platforms, currentStep); }

}  // namespace game
