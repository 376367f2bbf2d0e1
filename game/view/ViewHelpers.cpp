#include "game/view/ViewHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace game {

void FollowRectTransform::OnEnable() {
    if (target && followTarget) offset = followTarget->anchoredPosition() - target->anchoredPosition();
}

void FollowRectTransform::LateUpdate() {
    if (target && followTarget) target->SetAnchoredPosition(followTarget->anchoredPosition() - offset);
}

void NotchTopScript::Start() {
    if (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) >= 0.5f) return;
    if (auto* rt = gameObject()->rectTransform()) rt->SetAnchoredPosition(rt->anchoredPosition() - Vector2(0, 50));
}

void CanvasDepthSorter::Reset() {
    items.clear();
    for (Transform* child : transform()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) items.emplace_back(rt);
}

void CanvasDepthSorter::Update() {
    std::erase_if(items, [](const Ref<RectTransform>& r) { return !r; });
    // Heights closer than 0.01 count as one (a quantised key sorted stably, so equal heights keep
    // their list order and the ordering stays a strict weak one).
    auto key = [this](const Ref<RectTransform>& r) {
        auto k = static_cast<long long>(std::trunc(r->anchoredPosition().y * 100.0f));
        return reverse ? k : -k;
    };
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetSiblingIndex() != static_cast<int>(i)) items[i]->SetSiblingIndex(static_cast<int>(i));
}

void Depth::Awake() {
    if (gameObject()->isStatic()) {
        Apply();
        SetEnabled(false);
    }
}

void Depth::LateUpdate() { Apply(); }

void Depth::Apply() {
    Vector3 p = transform()->position();
    transform()->SetPosition({p.x, p.y, p.y + offset});
}

void DestroySelf::Destroy() { Object::Destroy(gameObject()); }

}  // namespace game
