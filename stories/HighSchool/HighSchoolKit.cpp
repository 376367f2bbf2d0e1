/*
 * Shared helpers for the levels: an in-place fail and reset, a single-routine slot, and
 * null-tolerant position and look functions. InPlaceReset uses cross_ as its state: Fail sets it
 * and blocks the canvas, and the cross's destruction clears it, unblocks and runs the level's
 * reset. Distance builds on Where, and levels pair Where with PutAt to save and restore a
 * position.
 */
#include "stories/HighSchool/HighSchoolKit.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"

namespace game::highschool {

bool InPlaceReset::Fail(Behaviour& level, std::function<void()> reset) {
    GameManager* gm = GameManager::instance();
    if (!gm || cross_ || gm->attemptOutcome() != GameManager::AttemptOutcome::Open) return false;
    AutoDestroySelf* cross = Instantiate(gm->wrongPrefab, level.transform());
    if (!cross) return false;
    cross_ = cross;
    Block(level, true);
    Ref<Behaviour> owner = &level;
    // The order matters: cross_ is cleared and input restored before reset runs, so Showing() is
    // already false inside it. If the level has gone, neither the unblocking nor the reset
    // happens.
    cross->OnDestroyed([this, owner, reset = std::move(reset)] {
        cross_ = nullptr;
        if (!owner) return;
        Block(*owner, false);
        if (reset) reset();
    });
    return true;
}

bool InPlaceReset::Showing() const { return static_cast<bool>(cross_); }

void InPlaceReset::Block(Behaviour& level, bool on) {
    // The whole level canvas: the level's own object is one element among the scenery.
    if (!group_) {
        GameObject* canvas = level.transform()->root()->gameObject();
        group_ = canvas->GetComponent<CanvasGroup>();
        if (!group_) group_ = canvas->AddComponent<CanvasGroup>();
    }
    group_->blocksRaycasts = !on;
    group_->interactable = !on;
}

void RoutineSlot::Start(Behaviour& owner, Routine routine) {
    // Must come before owner_ is replaced, because Stop needs the old owner to end the old
    // coroutine.
    Stop();
    owner_ = &owner;
    handle_ = owner.StartCoroutine(std::move(routine));
}

void RoutineSlot::Stop() {
    if (owner_ && handle_) owner_->StopCoroutine(handle_);
    handle_ = {};
}

bool RoutineSlot::Running() const { return owner_ && handle_; }

// Each index is checked on its own, so a missing entry doesn't keep the other from changing. Looks
// other than these two are untouched; the caller must pass the one now showing as from.
void Swap(const std::vector<Ref<GameObject>>& looks, size_t from, size_t to) {
    if (from < looks.size() && looks[from]) looks[from]->SetActive(false);
    if (to < looks.size() && looks[to]) looks[to]->SetActive(true);
}

float Distance(const Transform* a, const Transform* b) {
    // Far beyond the levels' limit of 100, so a missing object counts as a miss.
    if (!a || !b) return 1e30f;
    return Vector2::Distance(Where(a), Where(b));
}

void PutAt(Transform* t, Vector2 p) {
    if (t) t->SetPosition({p.x, p.y, 0.0f});
}

Vector2 Where(const Transform* t) {
    if (!t) return {};
    const Vector3 p = t->position();
    return {p.x, p.y};
}

}  // namespace game::highschool
