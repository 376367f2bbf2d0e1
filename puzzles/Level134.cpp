/*
 * Lets the player stretch the target while an arrow flies, and wins when something enters the
 * target's trigger. Presses on btn keep isPressing up to date, and Update scales the target only
 * while that is set and exactly two touches are down. Once over is set, neither shots nor scaling
 * are accepted.
 */
#include "puzzles/Level134.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level134::Start() {
    if (btn) {
        btn->onPress.AddListener([this] { isPressing = true; });
        btn->onRelease.AddListener([this] { isPressing = false; });
        if (auto* relay = btn->GetComponent<TriggerEmitter>()) {
            relay->OnTriggerEnter2d.AddListener([this](Collider2D&) {
                over = true;
                if (arrow) arrow->SetEnabled(false);
                puzzles::PlayClip(okVur);
                Transform* parent = transform()->parent();
                puzzles::WinByEffect(*this, puzzles::At(parent, transform()->position()), 0.5f);
            });
        }
    }
    if (girl) {
        girl->onPress.AddListener([this] {
            if (over || !arrow) return;
            auto clips = arrow->GetCurrentAnimatorClipInfo(0);
            if (clips.empty() || clips.front().clip.name != "Level134_ArrowIdle") return;
            puzzles::PlayClip(okSal);
            arrow->Play("anim");
        });
    }
}

void Level134::Update() {
    if (over || !isPressing || Input::touchCount() != 2 || !btn) return;
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    Transform* target = btn->transform();
    // Distance and scale are taken together whenever a finger lands, so the ratio starts at 1 and
    // the target does not jump.
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        initialFingersDistance = (a.position - b.position).magnitude();
        initialScale = target->localScale();
    } else if ((a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) && initialFingersDistance > 0.0f) {
        // With a starting scale of 1, fingers first 100 apart and now 150 give 1.5; at 300 apart
        // the factor is 3 and the clamp holds the scale at 2.
        const float factor = (a.position - b.position).magnitude() / initialFingersDistance;
        target->SetLocalScale({Mathf::Clamp(initialScale.x * factor, scaleMin, scaleMax),
                               Mathf::Clamp(initialScale.y * factor, scaleMin, scaleMax), 0.0f});
    }
}

}  // namespace game
