/*
 * Flattens the live scene into a DrawList whose items stand in painting order, back to front.
 * DrawScene collects the UI batches and the main camera's sprites, sorts those that belong to the
 * world, and appends the overlay canvases after them. AddGraphic and AddSprite turn one component
 * each into an item, using a Projection to get from world to screen. Nothing is painted here: the
 * list holds placements, colours, texts and picture names for the painter to use.
 */
#include "engine/view/SceneView.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine::view {

namespace {

using render::DrawItem;
using render::DrawList;
using render::Placement;

// World to screen: through a camera, or one to one for an overlay.
struct Projection {
    // Null means an overlay, whose world x and y already are screen coordinates; z is dropped.
    const Camera* camera = nullptr;
    Vector2 operator()(Vector3 world) const { return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world); }
};

// The object's own plane (z = 0) on the screen.
Placement PlaneOf(const Transform& t, const Projection& project) {
    // The axes are differences from the projected origin, so they carry rotation and scale. An
    // unrotated overlay object at (100, 50) with scale 2 gets axes (2, 0) and (0, 2), which puts
    // its local point (10, 5) at (120, 60).
    const Vector2 o = project(t.TransformPoint({0.0f, 0.0f, 0.0f}));
    return {o, project(t.TransformPoint({1.0f, 0.0f, 0.0f})) - o, project(t.TransformPoint({0.0f, 1.0f, 0.0f})) - o};
}

std::optional<Rect> Intersect(std::optional<Rect> a, const Rect& b) {
    // No rectangle means unclipped, which is not the same as an empty one, where nothing shows.
    if (!a) return b;
    const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    // Rectangles that don't overlap give a zero size, not a negative one: 0..10 with 20..30
    // becomes 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The screen bounds of every live RectMask2D at or above the element, intersected.
std::optional<Rect> MaskClip(const Transform* t, const Projection& project) {
    std::optional<Rect> clip;
    for (; t; t = t->parent()) {
        for (RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>()) {
            const auto* rt = dynamic_cast<const RectTransform*>(t);
            if (!mask->isLive() || !rt) continue;
            const Rect r = rt->rect();
            const RectPadding& p = mask->padding;
            // Positive padding moves the edges inwards: a rect from -50 to 50 with left padding 10
            // clips from -40.
            const Rect padded = Rect::MinMaxRect(r.xMin() + p.left, r.yMin() + p.bottom, r.xMax() - p.right, r.yMax() - p.top);
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            int i = 0;
            // All four corners are projected because under rotation any of them can be the
            // outermost. The clip is their upright bounding box, so a 100x100 mask turned by 45
            // degrees clips to about 141x141.
            for (Vector2 c : {padded.min(), padded.max(), Vector2(padded.xMin(), padded.yMax()), Vector2(padded.xMax(), padded.yMin())}) {
                const Vector2 s = project(t->TransformPoint({c.x, c.y, 0.0f}));
                x0 = i ? std::min(x0, s.x) : s.x;
                x1 = i ? std::max(x1, s.x) : s.x;
                y0 = i ? std::min(y0, s.y) : s.y;
                // i steps only in this last line, so the first corner seeds all four bounds and
                // the zeros above never count.
                y1 = i++ ? std::max(y1, s.y) : s.y;
            }
            clip = Intersect(clip, Rect::MinMaxRect(x0, y0, x1, y1));
        }
    }
    return clip;
}

render::Fill FillOf(const Image& image) {
    render::Fill f;
    // Image types other than Filled keep the default Fill.
    if (image.type != ImageType::Filled) return f;
    constexpr render::FillKind kKinds[] = {render::FillKind::Horizontal, render::FillKind::Vertical,
                                           render::FillKind::Radial90, render::FillKind::Radial180,
                                           render::FillKind::Radial360};
    // The table is indexed by the numeric value of fillMethod, so its entries must stay in the
    // order of that enum.
    f.kind = kKinds[static_cast<int>(image.fillMethod)];
    f.origin = image.fillOrigin;
    f.clockwise = image.fillClockwise;
    f.amount = image.fillAmount();
    return f;
}

// The part of the rectangle a sprite of this aspect covers, centred, when the aspect is kept.
Rect KeepAspect(const Rect& r, const Sprite& sprite) {
    // Empty sizes would divide by zero below, so the rectangle is returned as it is.
    if (sprite.width() <= 0 || sprite.height() <= 0 || r.width == 0.0f || r.height == 0.0f) return r;
    const float aspect = static_cast<float>(sprite.width()) / static_cast<float>(sprite.height());
    float w = r.width, h = r.height;
    // The longer side shrinks: a square sprite in a 200x100 rect gets 100x100, in the middle.
    // copysign keeps the sign of a negative width or height.
    if (std::abs(w / h) > aspect) w = std::copysign(std::abs(h) * aspect, w);
    else h = std::copysign(std::abs(w) / aspect, h);
    const Vector2 c = r.center();
    return {c.x - w / 2.0f, c.y - h / 2.0f, w, h};
}

// Whether a text shows on the object or under it (a button's label, a badge's amount).
bool WrittenOn(const GameObject& go) {
    for (const Text* t : go.GetComponentsInChildren<Text>())
        if (t->isLive() && !t->text().empty() && t->visibleAlpha() > 0.0f) return true;
    return false;
}

// Appends at most one item. A graphic without a RectTransform, fully transparent, or with no runs
// of text adds nothing.
void AddGraphic(const Graphic& g, const Projection& project, DrawList& out) {
    const RectTransform* rt = g.rectTransform();
    if (!rt) return;
    Color color = g.color();
    // Replaces the graphic's own alpha with the one after canvas groups, so a faded-out group
    // drops its graphics here.
    color.a = g.visibleAlpha();
    if (color.a <= 0.0f) return;
    DrawItem item;
    item.clip = MaskClip(rt, project);
    const Placement placement = PlaneOf(*rt, project);
    const Rect rect = rt->rect();
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        render::Quad q;
        q.placement = placement;
        q.rect = image->preserveAspect ? KeepAspect(rect, image->sprite()) : rect;
        q.color = color;
        q.picture = image->sprite().name();
        q.fill = FillOf(*image);
        q.named = !WrittenOn(*image->gameObject());
        item.piece = std::move(q);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
        render::Quad q;
        q.placement = placement;
        q.rect = rect;
        q.color = color;
        q.picture = raw->texture().name();
        q.uv = raw->uvRect();
        item.piece = std::move(q);
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
        render::TextBlock block;
        block.placement = placement;
        block.rect = rect;
        block.alignment = static_cast<int>(text->alignment());
        block.wrap = text->wordWrapping;
        block.lineSpacing = text->lineSpacing;
        // With an own alpha of 0.5 and a visible alpha of 0.25 the groups' part is 0.5, and a span
        // of alpha 0.8 ends at 0.4.
        const float groups = color.a / g.color().a;  // the canvas groups' part of the alpha
        for (const Text::Span& span : text->Spans()) {
            Color c = span.color;
            c.a *= groups;
            block.runs.push_back({span.text, span.size, c, span.bold, span.italic, span.newline, span.sprite});
        }
        if (block.runs.empty()) return;
        item.piece = std::move(block);
    } else {
        return;  // a graphic with nothing of its own to show (a UI particle effect)
    }
    out.items.push_back(std::move(item));
}

void AddBatch(const UISystem::CanvasBatch& batch, DrawList& out) {
    const Projection project{batch.camera};
    // The batch's order is kept, so a later graphic covers an earlier one.
    for (const Graphic* g : batch.graphics) AddGraphic(*g, project, out);
}

void AddSprite(const SpriteRenderer& sr, const Projection& project, DrawList& out) {
    const Sprite& sprite = sr.sprite;
    if (!sprite || sr.color().a <= 0.0f) return;
    const Vector2 size = sprite.size(), pivot = sprite.pivot();
    render::Quad q;
    q.placement = PlaneOf(*sr.transform(), project);
    // Puts the pivot at the object's origin: a 2x1 sprite with pivot (0.5, 0) spans x -1 to 1 and
    // y 0 to 1.
    q.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    q.color = sr.color();
    q.picture = sprite.name();
    q.flipX = sr.flipX;
    q.flipY = sr.flipY;
    // Sprites carry no clip, as RectMask2D is looked up for UI graphics alone.
    out.items.push_back({std::move(q), std::nullopt});
}

render::IdeographForms FormsFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::ChineseTraditional: return render::IdeographForms::TraditionalChinese;
        case SystemLanguage::Japanese: return render::IdeographForms::Japanese;
        case SystemLanguage::Korean: return render::IdeographForms::Korean;
        // Every other language, English included, gets the simplified forms.
        default: return render::IdeographForms::SimplifiedChinese;
    }
}

}  // namespace

DrawList DrawScene() {
    DrawList out;
    out.width = Screen::width();
    out.height = Screen::height();
    out.ideographs = FormsFor(Application::systemLanguage());
    Camera* main = Camera::main();
    // Forced opaque whatever alpha the camera's colour has; without a main camera the list's
    // default background stays.
    if (main) out.background = main->backgroundColor.WithAlpha(1.0f);

    Engine& engine = Engine::Current();
    // The pieces below keep pointers into this vector, so it must not change until they have been
    // added.
    std::vector<UISystem::CanvasBatch> batches;
    if (auto* ui = engine.FindSystem<UISystem>()) batches = ui->Batches();

    // What the cameras see: canvases placed before a camera or in the world, and sprites.
    struct WorldPiece {
        std::string layer;  // "Default" as the empty name, so it comes first
        int order = 0;
        float distance = 0.0f;
        std::size_t found = 0;
        // Run after sorting, so items enter the list in their final order.
        std::function<void(DrawList&)> add;
    };
    std::vector<WorldPiece> world;
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        // Rank 0 needs a camera to be placed; rank 1 is left for the overlay pass at the end.
        if (it->rank != 0 || !it->camera) continue;
        const UISystem::CanvasBatch* batch = &*it;
        world.push_back({"", batch->sortingOrder, batch->distance, world.size(), [batch](DrawList& l) { AddBatch(*batch, l); }});
    }
    if (main) {
        const Transform* ct = main->transform();
        for (const auto& go : engine.world().objects()) {
            if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
            for (const SpriteRenderer* sr : go->GetComponents<SpriteRenderer>()) {
                if (!sr->isLive()) continue;
                // Depth along the view direction, not straight-line distance: with the camera at z
                // -10 looking along +z, a sprite at z 5 has 15 however far it is to the side.
                const float distance = Vector3::Dot(sr->transform()->position() - ct->position(), ct->forward());
                std::string layer = sr->sortingLayerName == "Default" ? "" : sr->sortingLayerName;
                world.push_back({std::move(layer), sr->sortingOrder, distance, world.size(),
                                 [sr, main](DrawList& l) { AddSprite(*sr, Projection{main}, l); }});
            }
        }
    }
    // By layer, then order, then farthest first. In one layer, order 0 at distances 5 and 15 and
    // order 1 at 20 are drawn as 15, 5, 20. On a full tie the piece found first is drawn first,
    // which puts canvases beneath sprites.
    std::stable_sort(world.begin(), world.end(), [](const WorldPiece& a, const WorldPiece& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.found < b.found;
    });
    for (const WorldPiece& piece : world) piece.add(out);

    // Overlays over everything, back to front.
    for (auto it = batches.rbegin(); it != batches.rend(); ++it)
        if (it->rank == 1) AddBatch(*it, out);
    return out;
}

}  // namespace engine::view
