/*
 * Walks the UI system's draw order and reports the texts and tappable elements that can be seen,
 * with their centres in screen coordinates. Both lists put a graphic through Shown, for alpha,
 * scale and screen bounds, and then through Covered, for something tappable in front. Covered
 * compares places in the draw order, so one Order is built per call and kept for the whole walk.
 * When no UISystem is found, both lists are empty.
 */
#include "engine/ui/ScreenContents.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/bidi/Bidi.h"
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
    // The midpoint of two opposite corners is the centre even when the rectangle is rotated.
    Vector3 centre = (c[0] + c[2]) * 0.5f;
    const Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>(true);
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
}

namespace {

// Writes `at` only once the alpha and scale tests pass, so callers may read it only after a true
// result. Only the centre is tested against the screen: an element half outside still counts while
// its centre is inside or on the edge.
bool Shown(const Graphic& g, Vector2& at) {
    const RectTransform* rt = g.rectTransform();
    if (!rt || g.visibleAlpha() <= 0.0f) return false;
    Vector3 s = rt->lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return false;
    at = ScreenContents::ScreenCenterOf(*rt);
    return at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(Screen::width()) &&
           at.y <= static_cast<float>(Screen::height());
}

// One live, undestroyed component with a click or a press handler is enough; whether a control is
// interactable plays no part here.
bool TakesTaps(const GameObject& go) {
    return std::any_of(go.components().begin(), go.components().end(), [](const auto& c) {
        return c->isLive() && !c->IsDestroyed() &&
               (dynamic_cast<IPointerClickHandler*>(c.get()) || dynamic_cast<IPointerDownHandler*>(c.get()));
    });
}

// The draw order with each graphic's place in it, to tell what lies in front of what.
struct Order {
    // Indices into this vector are the depth: a higher index is drawn later and so lies in front.
    std::vector<Graphic*> graphics;
    std::unordered_map<const GameObject*, std::size_t> at;
    explicit Order(const UISystem& ui) : graphics(ui.DrawOrder()) {
        // An object with several graphics keeps the index of its last one, since later entries
        // overwrite earlier ones.
        for (std::size_t i = 0; i < graphics.size(); ++i) at[graphics[i]->gameObject()] = i;
    }
};

// Whether something that takes taps lies in front of the element at its centre (a pop-up's dimmed
// background over the screen under it); what is inside the element itself does not cover it.
bool Covered(const UISystem& ui, const Order& order, std::size_t index, Vector2 point) {
    const Graphic* g = order.graphics[index];
    // The first hit that is not skipped decides the answer, so the result depends on the order in
    // which RaycastAll gives its hits.
    for (const RaycastResult& hit : ui.RaycastAll(point)) {
        const GameObject* go = hit.gameObject.get();
        auto it = go ? order.at.find(go) : order.at.end();
        // What takes taps unseen (a group faded out) hides nothing, nor does a text: the two
        // texts are both read, over each other.
        if (it == order.at.end() || order.graphics[it->second]->visibleAlpha() <= 0.0f ||
            dynamic_cast<const Text*>(order.graphics[it->second]))
            continue;
        // With the element at index 4, a hit at 7 covers it unless that hit is inside the element,
        // and a hit at 2 does not.
        return it->second > index && !go->transform()->IsChildOf(g->transform());
    }
    return false;
}

}  // namespace

std::vector<ShownText> ScreenContents::VisibleTexts() {
    std::vector<ShownText> out;
    auto* ui = Engine::Current().FindSystem<UISystem>();
    if (!ui) return out;
    const Order order(*ui);
    for (std::size_t i = 0; i < order.graphics.size(); ++i) {
        auto* text = dynamic_cast<Text*>(order.graphics[i]);
        Vector2 at;
        // The order of the tests matters: Shown fills in `at`, which Covered then uses as the
        // point to raycast.
        if (!text || !Shown(*text, at) || Covered(*ui, order, i, at)) continue;
        std::string plain = text->plainText();
        // Right-to-left text is kept as drawn; it is given as read, so a search finds it.
        if (text::HasRightToLeft(plain)) plain = text::LogicalFromVisual(plain);
        if (!plain.empty()) out.push_back({text->name(), std::move(plain), at, text});
    }
    return out;
}

std::vector<ShownButton> ScreenContents::VisibleButtons() {
    std::vector<ShownButton> out;
    auto* ui = Engine::Current().FindSystem<UISystem>();
    if (!ui) return out;
    // Objects already listed, so that one with several tappable graphics appears once.
    std::vector<const GameObject*> seen;
    const Order order(*ui);
    for (std::size_t i = 0; i < order.graphics.size(); ++i) {
        Graphic* g = order.graphics[i];
        GameObject* go = g->gameObject();
        Vector2 at;
        if (!g->raycastTarget || !CanvasGroup::BlocksRaycasts(g->transform()) || !TakesTaps(*go) || !Shown(*g, at) ||
            Covered(*ui, order, i, at))
            continue;
        if (std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
        // Recorded only after every test has passed, so a hidden first graphic does not keep a
        // later visible one on the same object from listing it.
        seen.push_back(go);
        ShownButton b{go->name(), {}, true, at};
        // Takes the first visible text that is not empty; an icon-only button keeps an empty
        // label.
        for (Text* t : go->GetComponentsInChildren<Text>()) {
            if (!t->isLive() || t->visibleAlpha() <= 0.0f) continue;
            b.label = t->plainText();
            if (text::HasRightToLeft(b.label)) b.label = text::LogicalFromVisual(b.label);
            if (!b.label.empty()) break;
        }
        // Objects without a Selectable keep the default of true.
        if (auto* s = go->GetComponent<Selectable>()) b.interactable = s->IsInteractable();
        out.push_back(std::move(b));
    }
    return out;
}

Vector2 ScreenContents::ScreenPositionOf(const GameObject& object) {
    const Collider2D* collider = object.GetComponent<Collider2D>();
    // A collider that is not live is treated as absent, so the aim falls back to the rectangle or
    // the position.
    if (collider && !collider->isLive()) collider = nullptr;
    const RectTransform* rt = object.rectTransform();
    if (rt && !collider) return ScreenCenterOf(*rt);
    Vector3 world = object.transform()->position();
    if (collider) {
        Vector2 c = collider->bounds().center;
        // The 2D bounds give no depth, so z stays that of the object's transform for the camera
        // projection.
        world = {c.x, c.y, world.z};
    }
    const Camera* cam = nullptr;
    if (rt) {
        const auto* canvas = object.GetComponentInParent<Canvas>(true);
        cam = canvas ? canvas->eventCamera() : nullptr;
    } else {
        cam = Camera::main();
    }
    // Without a camera, world x and y are taken as screen coordinates, as on an overlay canvas.
    return cam ? Vector2(cam->WorldToScreenPoint(world)) : Vector2(world);
}

}  // namespace engine
