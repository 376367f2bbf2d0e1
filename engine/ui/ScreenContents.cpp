#include "engine/ui/ScreenContents.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

Vector2 ScreenContents::ScreenCenterOf(const RectTransform& rect) {
    auto c = rect.GetWorldCorners();
    Vector3 centre = (c[0] + c[2]) * 0.5f;
    const Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>(true);
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
}

namespace {

bool Shown(const Graphic& g, Vector2& at) {
    const RectTransform* rt = g.rectTransform();
    if (!rt || g.visibleAlpha() <= 0.0f) return false;
    Vector3 s = rt->lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return false;
    at = ScreenContents::ScreenCenterOf(*rt);
    return at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(Screen::width()) &&
           at.y <= static_cast<float>(Screen::height());
}

bool TakesTaps(const GameObject& go) {
    return std::any_of(go.components().begin(), go.components().end(), [](const auto& c) {
        return c->isLive() && !c->IsDestroyed() &&
               (dynamic_cast<IPointerClickHandler*>(c.get()) || dynamic_cast<IPointerDownHandler*>(c.get()));
    });
}

}  // namespace

std::vector<ShownText> ScreenContents::VisibleTexts() {
    std::vector<ShownText> out;
    auto* ui = Engine::Current().FindSystem<UISystem>();
    if (!ui) return out;
    for (Graphic* g : ui->DrawOrder()) {
        auto* text = dynamic_cast<Text*>(g);
        Vector2 at;
        if (!text || !Shown(*text, at)) continue;
        std::string plain = text->plainText();
        if (!plain.empty()) out.push_back({text->name(), std::move(plain), at});
    }
    return out;
}

std::vector<ShownButton> ScreenContents::VisibleButtons() {
    std::vector<ShownButton> out;
    auto* ui = Engine::Current().FindSystem<UISystem>();
    if (!ui) return out;
    std::vector<const GameObject*> seen;
    for (Graphic* g : ui->DrawOrder()) {
        GameObject* go = g->gameObject();
        Vector2 at;
        if (!g->raycastTarget || !CanvasGroup::BlocksRaycasts(g->transform()) || !TakesTaps(*go) || !Shown(*g, at)) continue;
        if (std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
        seen.push_back(go);
        ShownButton b{go->name(), {}, true, at};
        for (Text* t : go->GetComponentsInChildren<Text>()) {
            if (!t->isLive() || t->visibleAlpha() <= 0.0f) continue;
            b.label = t->plainText();
            if (!b.label.empty()) break;
        }
        if (auto* s = go->GetComponent<Selectable>()) b.interactable = s->IsInteractable();
        out.push_back(std::move(b));
    }
    return out;
}

Vector2 ScreenContents::ScreenPositionOf(const GameObject& object) {
    const Collider2D* collider = object.GetComponent<Collider2D>();
    if (collider && !collider->isLive()) collider = nullptr;
    const RectTransform* rt = object.rectTransform();
    if (rt && !collider) return ScreenCenterOf(*rt);
    Vector3 world = object.transform()->position();
    if (collider) {
        Vector2 c = collider->bounds().center;
        world = {c.x, c.y, world.z};
    }
    const Camera* cam = nullptr;
    if (rt) {
        const auto* canvas = object.GetComponentInParent<Canvas>(true);
        cam = canvas ? canvas->eventCamera() : nullptr;
    } else {
        cam = Camera::main();
    }
    return cam ? Vector2(cam->WorldToScreenPoint(world)) : Vector2(world);
}

}  // namespace engine
