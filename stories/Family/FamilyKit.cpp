/*
 * Drives the swap boards from one map of tile object to slot: a trigger entry exchanges two
 * entries at once, while the glides and the win test read the map later, so it runs ahead of the
 * picture on screen. The caller's positions and poses are captured by reference and must outlive
 * the listeners. The rest sets cues and tilts frame by frame from an arm or a held button, and
 * pairs an animator with an event emitter.
 */
#include "stories/Family/FamilyKit.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game::family {

int SlotOf(const SlotMap& poses, const GameObject* tile) {
    auto it = poses.find(tile);
    return it == poses.end() ? -1 : it->second;
}

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

DraggableItem* DragOf(const Ref<TriggerEmitter>& emitter) {
    return emitter ? emitter->GetComponent<DraggableItem>() : nullptr;
}

void StartSwapBoard(const std::vector<Ref<TriggerEmitter>>& items, std::vector<Vector2>& positions, SlotMap& poses,
                    const AudioClip& swapAudio, std::function<void()> afterSwap) {
    positions.assign(items.size(), Vector2{});
    for (size_t j = 0; j < items.size(); ++j) {
        // An empty entry keeps its index but gets no slot in the map, so the tiles after it still
        // match their own slots.
        if (!items[j]) continue;
        positions[j] = items[j]->gameObject()->rectTransform()->anchoredPosition();
        poses[items[j]->gameObject()] = static_cast<int>(j);
    }
    // One function shared by the listeners and glide callbacks of all tiles, which keep it alive
    // after this call returns.
    auto after = std::make_shared<std::function<void()>>(std::move(afterSwap));
    for (const Ref<TriggerEmitter>& item : items) {
        if (!item) continue;
        GameObject* a = item->gameObject();
        auto* drag = a->GetComponent<DraggableItem>();
        item->OnTriggerEnter2d.AddListener([a, drag, &positions, &poses, swapAudio, after](Collider2D& other) {
            GameObject* b = other.gameObject();
            const int slotA = SlotOf(poses, a), slotB = SlotOf(poses, b);
            // Only the tile under the finger swaps, and only with another tile.
            if (slotA < 0 || slotB < 0 || !drag || !drag->dragging) return;
            // With a in slot 0 and b in slot 3, a now holds 3 and b holds 0, so b glides to
            // positions[0]. The held tile stays under the finger until it is let go.
            poses[a] = slotB;
            poses[b] = slotA;
            ExtensionMethods::Play(swapAudio, false);
            Tweens::AnchorPos(b->rectTransform(), positions[static_cast<size_t>(slotA)], 0.5f).OnComplete([after] {
                if (*after) (*after)();
            });
        });
        if (drag)
            drag->DragEndedEvent.AddListener([a, &positions, &poses] {
                // Looked up on release, not when wired, because swaps during the drag change the
                // slot.
                const int slot = SlotOf(poses, a);
                if (slot >= 0) Tweens::AnchorPos(a->rectTransform(), positions[static_cast<size_t>(slot)], 0.5f);
            });
    }
}

bool Holds(const std::vector<Ref<TriggerEmitter>>& items, const SlotMap& poses, int tile, int slot) {
    // A tile index outside the list or an empty entry counts as not in place.
    if (tile < 0 || static_cast<size_t>(tile) >= items.size() || !items[static_cast<size_t>(tile)]) return false;
    return SlotOf(poses, items[static_cast<size_t>(tile)]->gameObject()) == slot;
}

void DisableTiles(const std::vector<Ref<TriggerEmitter>>& items) {
    for (const Ref<TriggerEmitter>& item : items)
        if (auto* drag = item ? item->GetComponent<DraggableItem>() : nullptr) drag->Disable();
}

void SwingCue::LateUpdate() {
    if (!arm || !cue) return;
    // With beyond 20, an angle of 30 or -30 is out, while exactly 20 is not.
    const bool out = std::fabs(ExtensionMethods::ClampAngle_180(arm->localEulerAngles().z)) > beyond;
    cue->SetActive(out == raised);
}

void TiltWhileHeld::LateUpdate() {
    if (btn && target && btn->isPressing()) target->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

AnimationEventEmitter* PlaysWithEvents(GameObject* go, const std::string& controller, const AnimationClip& clip) {
    auto* emitter = go->AddComponent<AnimationEventEmitter>();
    // A new controller for this object, with the clip as its one state, named after the clip.
    auto states = std::make_shared<AnimatorController>(controller);
    states->AddState(clip.name, clip);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(states);
    animator->BindEvent("_AnimationEvent", emitter, &AnimationEventEmitter::_AnimationEvent);
    animator->BindEvent("_AnimationEnded", emitter, &AnimationEventEmitter::_AnimationEnded);
    return emitter;
}

}  // namespace game::family
