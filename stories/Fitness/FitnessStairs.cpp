/*
 * Lays out a staircase under one parent and returns references to its parts in a Stairs. Platforms
 * and handles are built in two passes from the same x formula, so the index is what pairs a handle
 * with its platform. SetStairs then copies the result into a level.
 */
#include "stories/Fitness/FitnessStairs.h"

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/FitnessKit.h"

namespace stories::fitness {

using namespace engine;
using namespace content::scene;

namespace {
constexpr float kFloor = -700.0f;    // the platforms' feet
constexpr float kHandles = -150.0f;  // the row of handles
}  // namespace

Stairs BuildStairs(Transform* parent, const std::vector<float>& heights, float spacing) {
    Stairs stairs;
    // Centres the row on x = 0: three heights at spacing 200 give -200, 0 and 200. There must be
    // at least one height, because the girl stands on heights[0].
    const float first = -spacing * static_cast<float>(heights.size() - 1) / 2.0f;
    for (size_t i = 0; i < heights.size(); ++i) {
        const float x = first + spacing * static_cast<float>(i);
        const std::string number = std::to_string(i + 1);
        GameObject* platform = Picture(parent, "Platform" + number, {x, kFloor}, {spacing - 20.0f, heights[i]}, false);
        // With the pivot on the bottom edge the feet rest on kFloor, so a height of 300 puts the
        // top at -400.
        platform->rectTransform()->SetPivot({0.5f, 0.0f});
        stairs.platforms.push_back(platform->rectTransform());
    }
    for (size_t i = 0; i < heights.size(); ++i) {
        const float x = first + spacing * static_cast<float>(i);
        GameObject* handle = Picture(parent, "Handle" + std::to_string(i + 1), {x, kHandles}, {110, 110});
        game::DraggableItem* drag = Draggable(handle);
        drag->dragType = game::DraggableItem::DragType::Vertical;
        drag->SetEnabled(false);
        auto* cue = handle->AddComponent<game::fitness::EnabledCue>();
        cue->item = drag;
        cue->cue = Picture(handle->transform(), "Handle" + std::to_string(i + 1) + "Lit", {}, {130, 130}, false);
        stairs.handles.push_back(handle->rectTransform());
    }
    // Her pivot is at her feet too, so this y is the top of the first platform.
    stairs.girl = Picture(parent, "Girl", {first, kFloor + heights[0]}, {100, 260}, false);
    stairs.girl->rectTransform()->SetPivot({0.5f, 0.0f});
    stairs.faces = Looks(stairs.girl->transform(), {"GirlFace", "GirlFaceHappy"}, {0, 100}, {80, 80});
    return stairs;
}

}  // namespace stories::fitness
