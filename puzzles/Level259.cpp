/*
 * Keeps an arrow waiting, turned to the aim, and shoots it on a button press. Whether it hits is
 * settled in Shoot at that moment, by what the target overlaps, and not by contact in flight. A
 * hit flies to the aim and wins; a miss flies on while NewArrow sets up the next.
 */
#include "puzzles/Level259.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level259::Start() {
    NewArrow();
    // Taken from the first arrow, as later ones come from the same prefab.
    if (currentArrow) arrowWidth_ = currentArrow->rect().width;
    if (shootButton) shootButton->onPress.AddListener([this] { Shoot(); });
}

void Level259::NewArrow() {
    const Vector3 at = arrowPos ? arrowPos->position() : transform()->position();
    currentArrow = Instantiate(arrowPrefab, at, Quaternion::identity(), transform());
}

void Level259::Update() {
    if (!currentArrow || !aim) return;
    const Vector3 d = aim->position() - currentArrow->position();
    currentArrow->SetEulerAngles({0, 0, Mathf::Atan2Deg(d.y, d.x)});
}

void Level259::Shoot() {
    if (!currentArrow) return;
    shootButton->interactable = false;
    puzzles::PlayClip(throwSound);
    RectTransform* arrow = currentArrow.get();
    // Cleared so that Update stops turning the flying arrow and a further Shoot returns at once.
    currentArrow = nullptr;
    if (targetCollider && !targetCollider->OverlapCollider().empty()) {
        if (auto* drag = targetCollider->GetComponent<DraggableItem>()) drag->SetEnabled(false);
        Vector2 d = aim->anchoredPosition() - arrow->anchoredPosition();
        // Avoids dividing by a length near zero when the arrow already lies on the aim.
        d = d.magnitude() > 0.00001f ? d.normalized() : Vector2{};
        Tweens::AnchorPos(arrow, aim->anchoredPosition() - d * arrowWidth_, arrowSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .OnComplete([this] {
                puzzles::PlayClip(placeSound);
                puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
            });
        return;
    }
    // Update has turned the arrow's right axis to the aim, so a miss follows the aimed line.
    const Vector3 along = arrow->right() * 5000.0f;
    Tweens::AnchorPos(arrow, {along.x, along.y}, arrowSpeed).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        NewArrow();
        if (shootButton) shootButton->interactable = true;
    });
}

}  // namespace game
