/*
 * Small per-frame layout and motion helpers, mostly independent of one another. Those that follow
 * another position do so in LateUpdate, after the frame's Update calls, so they see where things
 * ended up. DepthSort does the ordering work for CanvasDepthSorter, which calls it every frame on
 * its own list.
 */
#include "game/view/ViewHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game {

void FollowRectTransform::OnEnable() {
    // With the followed element at x = 10 and the target at 4 the offset is 6; when the followed
    // one moves to 15, LateUpdate puts the target at 9.
    if (target && followTarget) offset = followTarget->anchoredPosition() - target->anchoredPosition();
}

void FollowRectTransform::LateUpdate() {
    if (target && followTarget) target->SetAnchoredPosition(followTarget->anchoredPosition() - offset);
}

void NotchTopScript::Start() {
    // The casts prevent an integer division, which would give 0 for a portrait screen. 1080 × 2400
    // gives 0.45 and is moved; 1080 × 1920 gives 0.5625 and is not.
    if (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) >= 0.5f) return;
    if (auto* rt = gameObject()->rectTransform()) rt->SetAnchoredPosition(rt->anchoredPosition() - Vector2(0, 50));
}

void CanvasDepthSorter::Reset() {
    items.clear();
    for (Transform* child : transform()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) items.emplace_back(rt);
}

void DepthSort(std::vector<Ref<RectTransform>>& items, bool reverse) {
    // Must come before the sort, since the key dereferences each element.
    std::erase_if(items, [](const Ref<RectTransform>& r) { return !r; });
    // A quantised key sorted stably: a strict weak ordering, unlike comparing truncated differences.
    auto key = [reverse](const Ref<RectTransform>& r) {
        // Heights 12.346 and 12.349 both become 1234 and tie. Without `reverse` the key is
        // negated, so the greater height sorts first and gets the lower sibling index.
        auto k = static_cast<long long>(std::trunc(r->anchoredPosition().y * 100.0f));
        return reverse ? k : -k;
    };
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetSiblingIndex() != static_cast<int>(i)) items[i]->SetSiblingIndex(static_cast<int>(i));
}

void CanvasDepthSorter::Update() { DepthSort(items, reverse); }

void Depth::Awake() {
    // A static object does not move, so one pass is enough; disabling the component stops
    // LateUpdate.
    if (gameObject()->isStatic()) {
        Apply();
        SetEnabled(false);
    }
}

void Depth::LateUpdate() { Apply(); }

void Depth::Apply() {
    Vector3 p = transform()->position();
    // At y = 3 with an offset of 0.5, z becomes 3.5.
    transform()->SetPosition({p.x, p.y, p.y + offset});
}

void DestroySelf::Destroy() { Object::Destroy(gameObject()); }

void RawImageAnimator::Update() {
    if (!im) return;
    Rect r = im->uvRect();
    // Moves the rectangle's origin and keeps its size, so the texture slides without scaling.
    im->SetUvRect({r.x + speed.x * Time::deltaTime(), r.y + speed.y * Time::deltaTime(), r.width, r.height});
}

void SetExactSizeForBuild::Update() {
    auto* image = GetComponent<engine::Image>();
    auto* rect = gameObject()->rectTransform();
    if (!image || !rect || !image->sprite()) return;
    rect->SetSizeDelta({static_cast<float>(image->sprite().width()), static_cast<float>(image->sprite().height())});
}

void DoTweenRandomShake::Start() {
    rt = gameObject()->rectTransform();
    Shake();
}

void DoTweenRandomShake::Shake() {
    if (!rt) return;
    // Each finished shake starts the next through OnComplete, which makes it endless. The Ref ends
    // the chain once the component is gone.
    Tweens::ShakePosition(rt.get(), duration, strength, vibrato, randomness, false, false)
        .SetId(id)
        .OnComplete([self = Ref<DoTweenRandomShake>(this)] {
            if (self) self->Shake();
        });
}

std::string InstagramButtonTest::imagePath() const { return Application::persistentDataPath() + "/ss.png"; }
std::string InstagramButtonTest::stickerPath() const { return Application::persistentDataPath() + "/sticker.png"; }

}  // namespace game
