#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

template <class T>
void AddUiOnce(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; })) list.push_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

bool Reachable(const GameObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

// The handlers found on an object, held by id while they run (a handler may add or remove
// components); a few fit without an allocation.
// Each handler with its interface pointer (valid while the id finds the component).
struct Handler {
    ObjectId id;
    void* handler = nullptr;
};

class HandlerIds {
public:
    void Add(Handler h) {
        if (count_ < inline_.size()) inline_[count_] = h;
        else more_.push_back(h);
        ++count_;
    }
    std::size_t size() const { return count_; }
    const Handler& operator[](std::size_t i) const { return i < inline_.size() ? inline_[i] : more_[i - inline_.size()]; }

private:
    std::array<Handler, 8> inline_{};
    std::vector<Handler> more_;
    std::size_t count_ = 0;
};

// The handlers of one interface on one object, as found at one hierarchy version: a drag target
// is asked every frame, and finding its handlers again each time would cost a cast per component.
struct HandlerCacheEntry {
    const GameObject* object = nullptr;
    const std::type_info* handler = nullptr;
    std::uint64_t version = 0;
    HandlerIds ids;
};
std::array<HandlerCacheEntry, 4> g_handlerCache;
std::size_t g_handlerCacheNext = 0;

template <class I>
const HandlerIds& HandlersOf(const GameObject* go) {
    const std::uint64_t version = World::hierarchyVersion();
    for (HandlerCacheEntry& e : g_handlerCache)
        if (e.object == go && e.handler == &typeid(I) && e.version == version) return e.ids;
    HandlerCacheEntry& e = g_handlerCache[g_handlerCacheNext];
    g_handlerCacheNext = (g_handlerCacheNext + 1) % g_handlerCache.size();
    e = HandlerCacheEntry{go, &typeid(I), version, {}};
    for (const auto& c : go->components())
        if (I* handler = dynamic_cast<I*>(c.get()); handler && !c->IsDestroyed() && c->isLive())
            e.ids.Add({c->id(), handler});
    return e.ids;
}

// Calls the handler method on every live I of the object; whether there was one.
template <class I>
bool Execute(GameObject* go, void (I::*method)(PointerEventData*), const char* hook, PointerEventData* data) {
    if (!Reachable(go)) return false;
    const HandlerIds ids = HandlersOf<I>(go);  // a copy: a handler may send further events
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* c = static_cast<Component*>(detail::LookUp(ids[i].id));
        if (!c || c->IsDestroyed() || !c->isLive()) continue;
        I* handler = static_cast<I*>(ids[i].handler);
        World::Guarded(c, hook, [&] { (handler->*method)(data); });
    }
    return ids.size() > 0;
}

// A live I among the object's components.
template <class I>
bool HasHandler(const GameObject* go) {
    return Reachable(go) && HandlersOf<I>(go).size() > 0;
}

// The element itself or its nearest ancestor that has a live I.
template <class I>
GameObject* HandlerFor(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

constexpr float kDoubleClickSeconds = 0.3f;
// Screen points the overlay mapping is measured between (wide apart, for precision).
constexpr float kSpan = 1024.0f;

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) {}

UISystem& UISystem::Current() { return Engine::Current().GetSystem<UISystem>(); }

// The live root canvases are read at a build.
void UISystem::Register(Canvas* canvas) {
    AddUiOnce(canvases_, canvas);
    dirty_ = true;
}
void UISystem::Unregister(Canvas* canvas) {
    Remove(canvases_, canvas);
    dirty_ = true;
}
void UISystem::Register(EventSystem* es) {
    Remove(eventSystems_, es);
    eventSystems_.emplace_back(es);
}
void UISystem::Unregister(EventSystem* es) { Remove(eventSystems_, es); }
void UISystem::Register(Physics2DRaycaster* raycaster) { AddUiOnce(raycasters_, raycaster); }
void UISystem::Unregister(Physics2DRaycaster* raycaster) { Remove(raycasters_, raycaster); }

EventSystem* UISystem::currentEventSystem() const {
    for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it)
        if (EventSystem* es = it->get(); es && es->isLive()) return es;
    return nullptr;
}

std::vector<Canvas*> UISystem::rootCanvases() const {
    Refresh();
    return roots_;
}

void UISystem::PlaceCanvases() {
    Refresh();
    for (Canvas* c : roots_) c->UpdatePlacement();
}

void UISystem::BeginFrame() { PlaceCanvases(); }

// ---- hit testing

void UISystem::Refresh() const {
    if (dirty_ || builtAt_ != World::structureVersion()) {
        Rebuild();
    } else if (seenReorders_ != World::reordersBase() + World::reorders().size()) {
        bool kept = seenReorders_ >= World::reordersBase();
        const std::vector<Transform*>& log = World::reorders();
        for (std::size_t i = kept ? seenReorders_ - World::reordersBase() : log.size(); kept && i < log.size(); ++i)
            if (i + 1 == log.size() || log[i + 1] != log[i]) kept = Resort(log[i]);  // a run of one parent once
        if (kept) seenReorders_ = World::reordersBase() + log.size();
        else Rebuild();
    }
    for (Batch& b : batches_) {
        if (b.followsMainCamera) b.camera = Camera::main();
        // A nested canvas shows while it, its object and the nested canvases above it are on.
        if (b.parent >= 0) {
            b.visible = batches_[static_cast<std::size_t>(b.parent)].visible && !b.canvas->IsDestroyed() &&
                        b.canvas->enabled() && b.canvas->gameObject()->activeInHierarchy();
            for (std::uint32_t i = b.gatesBegin; b.visible && i < b.gatesEnd; ++i) b.visible = gates_[i]->enabled();
        }
        // Cameras and canvases move without changing the hierarchy: their distances are read anew.
        if (b.camera)
            b.distance = Vector3::Dot(b.root->transform()->position() - b.camera->transform()->position(),
                                      b.camera->transform()->forward());
        // The latest move of the batch's root or above, shared by every element of the batch.
        b.rootStamp = 0;
        for (const Transform* t = b.rootTransform; t; t = t->parent())
            b.rootStamp = std::max(b.rootStamp, t->placementStamp());
    }
    // Front-most first; the build order breaks ties (every batch has its own).
    std::sort(front_.begin(), front_.end(), [this](std::uint32_t x, std::uint32_t y) {
        const Batch& a = batches_[x];
        const Batch& b = batches_[y];
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order > b.order;
    });
}

// The masks, groups and (below a batch's root) nested canvas of one object on the path down, in
// component order; read from the tags the components were made with.
void UISystem::PushLevel(const GameObject* go) const {
    levels_.push_back({static_cast<std::uint32_t>(maskPath_.size()), static_cast<std::uint32_t>(groupPath_.size()),
                       static_cast<std::uint32_t>(gatePath_.size())});
    for (const auto& c : go->components()) {
        if (c->IsDestroyed()) continue;
        if (c->kindTag() == ui_kind::kMask) maskPath_.push_back(static_cast<RectMask2D*>(c.get()));
        else if (c->kindTag() == ui_kind::kGroup) groupPath_.push_back(static_cast<CanvasGroup*>(c.get()));
    }
}

void UISystem::PopLevel() const {
    const Level l = levels_.back();
    levels_.pop_back();
    maskPath_.resize(l.masks);
    groupPath_.resize(l.groups);
    gatePath_.resize(l.gates);
}

void UISystem::AddEntry(Graphic* g) const {
    Entry e;
    e.graphic = g;
    e.rect = g->rectTransform();
    // Nearest object first, each object's own in component order.
    e.masksBegin = static_cast<std::uint32_t>(masks_.size());
    e.groupsBegin = static_cast<std::uint32_t>(groups_.size());
    for (std::size_t i = levels_.size(); i-- > 0;) {
        const std::uint32_t maskEnd = i + 1 < levels_.size() ? levels_[i + 1].masks : static_cast<std::uint32_t>(maskPath_.size());
        const std::uint32_t groupEnd =
            i + 1 < levels_.size() ? levels_[i + 1].groups : static_cast<std::uint32_t>(groupPath_.size());
        masks_.insert(masks_.end(), maskPath_.begin() + levels_[i].masks, maskPath_.begin() + maskEnd);
        groups_.insert(groups_.end(), groupPath_.begin() + levels_[i].groups, groupPath_.begin() + groupEnd);
    }
    e.masksEnd = static_cast<std::uint32_t>(masks_.size());
    e.groupsEnd = static_cast<std::uint32_t>(groups_.size());
    e.gatesBegin = static_cast<std::uint32_t>(gates_.size());
    gates_.insert(gates_.end(), gatePath_.begin(), gatePath_.end());
    e.gatesEnd = static_cast<std::uint32_t>(gates_.size());
    entries_.push_back(e);
}

// Collects the subtree's graphics into the batch, back to front; whether a canvas that sorts
// apart lies in it.
bool UISystem::Collect(Transform* t, std::uint32_t batch, bool batchRoot) const {
    GameObject* go = t->gameObject();
    if (go->IsDestroyed()) return false;
    Canvas* canvas = nullptr;
    if (!batchRoot) {
        for (const auto& c : go->components())
            if (c->kindTag() == ui_kind::kCanvas && !c->IsDestroyed()) {
                canvas = static_cast<Canvas*>(c.get());
                break;
            }
        if (canvas && canvas->overrideSorting()) {
            const Batch& in = batches_[batch];
            Batch b{in.rank, canvas->sortingOrder(), 0.0f, ++order_, in.camera};
            b.canvas = canvas;
            b.root = in.root;
            b.parent = static_cast<int>(batch);
            b.followsMainCamera = in.followsMainCamera;
            b.gatesBegin = static_cast<std::uint32_t>(gates_.size());
            gates_.insert(gates_.end(), gatePath_.begin(), gatePath_.end());
            b.gatesEnd = static_cast<std::uint32_t>(gates_.size());
            nested_.push_back({t, b});
            const auto at = static_cast<std::uint32_t>(entries_.size());
            spans_[t] = Span{batch, at, at, at, true};
            return true;
        }
    }
    Span span;
    span.batch = batch;
    span.begin = static_cast<std::uint32_t>(entries_.size());
    PushLevel(go);
    if (canvas) gatePath_.push_back(canvas);
    for (const auto& c : go->components())
        if (c->kindTag() == ui_kind::kGraphic && !c->IsDestroyed()) AddEntry(static_cast<Graphic*>(c.get()));
    span.ownEnd = static_cast<std::uint32_t>(entries_.size());
    for (Transform* child : t->children()) span.nested |= Collect(child, batch, false);
    PopLevel();
    span.end = static_cast<std::uint32_t>(entries_.size());
    spans_[t] = span;
    return span.nested;
}

void UISystem::Rebuild() const {
    builtAt_ = World::structureVersion();
    seenReorders_ = World::reordersBase() + World::reorders().size();
    dirty_ = false;
    entries_.clear();
    masks_.clear();
    groups_.clear();
    gates_.clear();
    batches_.clear();
    roots_.clear();
    spans_.clear();
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.get(); c && c->isLive() && c->isRootCanvas()) roots_.push_back(c);

    order_ = 0;
    // Masks and groups above a batch's root count for its elements too.
    auto collectBatch = [&](Transform* rootTransform, Batch b) {
        std::vector<const GameObject*> above;
        for (Transform* t = rootTransform->parent(); t; t = t->parent()) above.push_back(t->gameObject());
        for (auto it = above.rbegin(); it != above.rend(); ++it) PushLevel(*it);
        const auto index = static_cast<std::uint32_t>(batches_.size());
        b.rootTransform = rootTransform;
        b.begin = static_cast<std::uint32_t>(entries_.size());
        batches_.push_back(b);
        Collect(rootTransform, index, true);
        batches_[index].end = static_cast<std::uint32_t>(entries_.size());
        for (std::size_t i = 0; i < above.size(); ++i) PopLevel();
    };
    for (Canvas* root : roots_) {
        Batch b;
        b.rank = root->isOverlay() ? 1 : 0;
        b.sortingOrder = root->sortingOrder();
        b.camera = root->eventCamera();
        b.followsMainCamera = root->renderMode() == RenderMode::WorldSpace && !root->worldCamera();
        b.canvas = root;
        b.root = root;
        b.order = ++order_;
        collectBatch(root->transform(), b);
        // Nested canvases found while collecting are appended to the list as it is walked.
        for (std::size_t i = 0; i < nested_.size(); ++i) {
            Pending p = nested_[i];
            collectBatch(p.t, p.batch);
        }
        nested_.clear();
    }
    front_.resize(batches_.size());
    for (std::size_t i = 0; i < front_.size(); ++i) front_[i] = static_cast<std::uint32_t>(i);
}

bool UISystem::Resort(const Transform* parent) const {
    auto it = spans_.find(parent);
    if (it == spans_.end()) return true;  // nothing of it is drawn
    const Span span = it->second;
    if (span.nested) return false;
    if (span.end == span.ownEnd) return true;
    resortScratch_.clear();
    for (const Transform* child : parent->children()) {
        auto c = spans_.find(child);
        if (c == spans_.end()) continue;  // made after the build (a rebuild is due then anyway)
        resortScratch_.insert(resortScratch_.end(), entries_.begin() + c->second.begin, entries_.begin() + c->second.end);
    }
    if (resortScratch_.size() != span.end - span.ownEnd) return false;
    std::uint32_t at = span.ownEnd;
    for (const Transform* child : parent->children()) {
        auto c = spans_.find(child);
        if (c == spans_.end()) continue;
        const std::uint32_t length = c->second.end - c->second.begin;
        if (c->second.begin != at) Shift(child, span.batch, static_cast<std::int64_t>(at) - c->second.begin);
        at += length;
    }
    std::copy(resortScratch_.begin(), resortScratch_.end(), entries_.begin() + span.ownEnd);
    return true;
}

void UISystem::Shift(const Transform* t, std::uint32_t batch, std::int64_t delta) const {
    auto it = spans_.find(t);
    if (it == spans_.end() || it->second.batch != batch) return;
    Span& s = it->second;
    s.begin = static_cast<std::uint32_t>(s.begin + delta);
    s.ownEnd = static_cast<std::uint32_t>(s.ownEnd + delta);
    s.end = static_cast<std::uint32_t>(s.end + delta);
    for (const Transform* child : t->children()) Shift(child, batch, delta);
}

bool UISystem::Live(const Entry& e) const {
    if (!e.graphic->isLive() || e.graphic->IsDestroyed()) return false;
    for (std::uint32_t i = e.gatesBegin; i < e.gatesEnd; ++i)
        if (!gates_[i]->enabled()) return false;
    return true;
}

int UISystem::DepthOf(const Batch& b, std::uint32_t entry) const {
    if (liveAt_ != World::hierarchyVersion() || liveBefore_.size() != entries_.size() + 1) {
        liveAt_ = World::hierarchyVersion();
        liveBefore_.resize(entries_.size() + 1);
        liveBefore_[0] = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) liveBefore_[i + 1] = liveBefore_[i] + (Live(entries_[i]) ? 1 : 0);
    }
    return static_cast<int>(liveBefore_[entry] - liveBefore_[b.begin]);
}

// Screen to rectangle for a screen-overlay canvas is affine (a parallel projection onto the
// element's plane, then its inverse placement), so three points measure it.
void UISystem::Place(Entry& e) const {
    e.placed = true;
    e.placedAt = Transform::placementEpoch();
    e.flat = true;
    const RectTransform* rt = e.rect;
    if (!rt) return;
    Vector3 s = rt->lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return;
    // The screen point (x, y) meets the element's plane at W(x, y) = W0 + x Wx + y Wy.
    const Vector3 n = rt->rotation() * Vector3::forward();
    if (Mathf::Abs(n.z) < 1e-6f) return;
    const Vector3 p = rt->position();
    const Vector3 w0(0.0f, 0.0f, p.z + (n.x * p.x + n.y * p.y) / n.z);
    const Vector3 lx = rt->InverseTransformVector({kSpan, 0.0f, -kSpan * n.x / n.z});
    const Vector3 ly = rt->InverseTransformVector({0.0f, kSpan, -kSpan * n.y / n.z});
    const Vector3 l0 = rt->InverseTransformPoint(w0);
    e.a = lx.x / kSpan;
    e.b = lx.y / kSpan;
    e.c = ly.x / kSpan;
    e.d = ly.y / kSpan;
    e.tx = l0.x;
    e.ty = l0.y;
    Rect r = rt->rect();
    e.xMin = r.xMin();
    e.yMin = r.yMin();
    e.xMax = r.xMax();
    e.yMax = r.yMax();
    e.flat = !(std::isfinite(e.a) && std::isfinite(e.b) && std::isfinite(e.c) && std::isfinite(e.d) &&
               std::isfinite(e.tx) && std::isfinite(e.ty));
}

bool UISystem::Hits(Entry& e, Vector2 point, const Batch& batch) const {
    const Camera* camera = batch.camera;
    if (camera) {
        if (!Live(e) || !e.graphic->raycastTarget) return false;
        if (!RectTransformUtility::RectangleContainsScreenPoint(e.rect, point, camera)) return false;
    } else {
        // Moved since it was placed: itself or a parent below the batch's root, or the root's chain.
        bool stale = !e.placed || batch.rootStamp > e.placedAt;
        for (const Transform* t = e.rect; !stale && t && t != batch.rootTransform; t = t->parent())
            stale = t->placementStamp() > e.placedAt;
        if (stale) Place(e);
        if (e.flat) return false;
        const float x = e.a * point.x + e.c * point.y + e.tx;
        const float y = e.b * point.x + e.d * point.y + e.ty;
        if (!(x >= e.xMin && x < e.xMax && y >= e.yMin && y < e.yMax)) return false;
        if (!Live(e) || !e.graphic->raycastTarget) return false;
    }
    for (std::uint32_t i = e.masksBegin; i < e.masksEnd; ++i) {
        RectMask2D* mask = masks_[i];
        if (mask->isLive() && !mask->Contains(point, const_cast<Camera*>(camera))) return false;
    }
    // As CanvasGroup::BlocksRaycasts: the nearest groups first, up to one that ignores its parents.
    for (std::uint32_t i = e.groupsBegin; i < e.groupsEnd; ++i) {
        CanvasGroup* group = groups_[i];
        if (!group->enabled()) continue;
        if (!group->blocksRaycasts) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

RaycastResult UISystem::MakeResult(const Entry& e, const Batch& batch, int depth, Vector2 point) const {
    RaycastResult r;
    r.gameObject = e.graphic->gameObject();
    r.eventCamera = batch.camera;
    r.distance = batch.distance;
    r.sortingOrder = batch.sortingOrder;
    r.depth = depth;
    r.screenPosition = point;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(e.rect, point, batch.camera, r.worldPosition);
    return r;
}

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 point) const {
    Refresh();
    std::vector<RaycastResult> results;
    for (std::uint32_t bi : front_) {
        const Batch& batch = batches_[bi];
        if (!batch.visible) continue;
        for (std::uint32_t i = batch.end; i-- > batch.begin;) {
            Entry& e = entries_[i];
            if (Hits(e, point, batch)) results.push_back(MakeResult(e, batch, DepthOf(batch, i), point));
        }
    }
    for (const Ref<Physics2DRaycaster>& r : raycasters_)
        if (Physics2DRaycaster* p = r.get(); p && p->isLive()) p->Raycast(point, results);
    return results;
}

RaycastResult UISystem::RaycastFront(Vector2 point) {
    Refresh();
    for (std::uint32_t bi : front_) {
        const Batch& batch = batches_[bi];
        if (!batch.visible) continue;
        for (std::uint32_t i = batch.end; i-- > batch.begin;) {
            Entry& e = entries_[i];
            // Most elements of an overlay are missed: a direct child of the canvas that has not
            // moved since it was placed and lies away from the point is passed without the full test.
            if (!batch.camera && e.placed && !e.flat && batch.rootStamp <= e.placedAt &&
                e.rect->placementStamp() <= e.placedAt && e.rect->parent() == batch.rootTransform) {
                const float x = e.a * point.x + e.c * point.y + e.tx;
                const float y = e.b * point.x + e.d * point.y + e.ty;
                if (!(x >= e.xMin && x < e.xMax && y >= e.yMin && y < e.yMax)) continue;
            }
            if (Hits(e, point, batch)) return MakeResult(e, batch, DepthOf(batch, i), point);
        }
    }
    for (const Ref<Physics2DRaycaster>& r : raycasters_) {
        Physics2DRaycaster* p = r.get();
        if (!p || !p->isLive()) continue;
        physicsHits_.clear();
        p->Raycast(point, physicsHits_);
        if (!physicsHits_.empty()) return physicsHits_.front();
    }
    return {};
}

std::vector<UISystem::CanvasBatch> UISystem::Batches() const {
    Refresh();
    std::vector<CanvasBatch> out;
    out.reserve(front_.size());
    // Numbered as a build of the shown batches alone would: in build order, from 1.
    std::vector<int> shownOrder(batches_.size(), 0);
    int n = 0;
    for (std::size_t i = 0; i < batches_.size(); ++i)
        if (batches_[i].visible) shownOrder[i] = ++n;
    for (std::uint32_t bi : front_) {
        const Batch& b = batches_[bi];
        if (!b.visible) continue;
        CanvasBatch c{b.canvas, b.rank, b.sortingOrder, b.distance, shownOrder[bi], b.camera, {}};
        for (std::uint32_t i = b.begin; i < b.end; ++i)
            if (Live(entries_[i])) c.graphics.push_back(entries_[i].graphic);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Graphic*> UISystem::DrawOrder() const {
    Refresh();
    std::vector<Graphic*> out;
    for (auto it = front_.rbegin(); it != front_.rend(); ++it) {
        const Batch& batch = batches_[*it];
        if (!batch.visible) continue;
        for (std::uint32_t i = batch.begin; i < batch.end; ++i)
            if (Live(entries_[i])) out.push_back(entries_[i].graphic);
    }
    return out;
}

const PointerEventData* UISystem::FindPointer(int pointerId) const {
    if (pointerId == -1) {
        auto* input = engine_.FindSystem<InputSystem>();
        if (!input) return nullptr;
        if (input->simulateMouse()) {
            pointerId = input->primaryFingerId();
            if (pointerId < 0) return nullptr;
        }
    }
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// ---- dispatch

void UISystem::PreUpdate() {
    if (!currentEventSystem()) {
        pointers_.clear();
        if (!input_) input_ = engine_.FindSystem<InputSystem>();
        InputSystem* input = input_;
        bool pressed = input && std::any_of(input->touches().begin(), input->touches().end(),
                                            [](const Touch& t) { return t.phase == TouchPhase::Began; });
        if (pressed && !warnedNoEventSystem_ && (Refresh(), !roots_.empty())) {
            bool anyEventSystem = std::any_of(engine_.world().objects().begin(), engine_.world().objects().end(),
                                              [](const auto& go) { return go->template GetComponent<EventSystem>(); });
            if (!anyEventSystem) {
                warnedNoEventSystem_ = true;
                base::Log::Warning("No EventSystem in the loaded scenes: canvas elements take no pointer events");
            }
        }
        return;
    }
    if (!input_) input_ = &InputSystem::Current();
    InputSystem& input = *input_;
    frame_.clear();
    for (const Touch& t : input.touches())
        frame_.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began,
                          t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, true});
    if (!input.simulateMouse() && input.realMousePresent())
        frame_.push_back({-1, input.realMousePosition(), input.realMouseButtonDown(0), input.realMouseButtonUp(0), false});

    seen_.clear();
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        const Pointer p = frame_[i];
        EventSystem* es = currentEventSystem();
        if (!es) {  // switched off by a handler
            pointers_.clear();
            return;
        }
        seen_.push_back(p.id);
        auto& slot = pointers_[p.id];
        bool created = !slot;
        if (created) {
            slot = std::make_unique<PointerEventData>();
            slot->pointerId = p.id;
        }
        // Owned here while handlers run: a handler may end the event system's pointers.
        std::unique_ptr<PointerEventData> data = std::move(slot);
        Process(*data, p.position, created, p.pressed, p.released, p.touch, es->pixelDragThreshold);
        if (!(p.touch && p.released) && currentEventSystem()) pointers_[p.id] = std::move(data);
        else pointers_.erase(p.id);
    }
    std::erase_if(pointers_, [&](const auto& entry) {
        return std::find(seen_.begin(), seen_.end(), entry.first) == seen_.end();
    });
}

void UISystem::Process(PointerEventData& data, Vector2 position, bool created, bool pressed, bool released, bool touch,
                       int dragThreshold) {
    data.Reset();
    data.delta = created ? Vector2::zero() : position - data.position;
    data.position = position;
    data.button = InputButton::Left;
    data.pointerCurrentRaycast = RaycastFront(position);
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();

    if (pressed) Press(data, current, touch);
    if (released) Release(data, current, touch);
    if (touch && released) return;
    EnterExit(data, current);
    Drag(data, dragThreshold);
}

void UISystem::Press(PointerEventData& data, GameObject* current, bool touch) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    if (touch) EnterExit(data, current);

    GameObject* pressed = HandlerFor<IPointerDownHandler>(current);
    if (pressed) Execute<IPointerDownHandler>(pressed, &IPointerDownHandler::OnPointerDown, "OnPointerDown", &data);
    else pressed = HandlerFor<IPointerClickHandler>(current);

    const float now = static_cast<float>(engine_.time().unscaledTime);
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = current;
    data.pointerDrag = HandlerFor<IDragHandler>(current);
    if (GameObject* drag = data.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                                                 "OnInitializePotentialDrag", &data);
}

void UISystem::Release(PointerEventData& data, GameObject* current, bool touch) {
    GameObject* pressed = data.pointerPress.get();
    if (pressed) Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, "OnPointerUp", &data);
    if (pressed && data.eligibleForClick && pressed == HandlerFor<IPointerClickHandler>(current))
        Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, "OnPointerClick", &data);
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag, "OnEndDrag", &data);

    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.eligibleForClick = false;
    data.dragging = false;
    if (touch) EnterExit(data, nullptr);
}

void UISystem::Drag(PointerEventData& data, int threshold) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float t = static_cast<float>(threshold);
        if (data.useDragThreshold && (data.position - data.pressPosition).sqrMagnitude() < t * t) return;
        Execute<IBeginDragHandler>(drag, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag", &data);
        data.dragging = true;
    }
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, "OnPointerUp", &data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* d = data.pointerDrag.get()) Execute<IDragHandler>(d, &IDragHandler::OnDrag, "OnDrag", &data);
}

void UISystem::EnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.get();
    if (!newEnter || !old) {
        // Swapped out (not moved), so both lists keep their room for the next time.
        exited_.clear();
        exited_.swap(data.hovered);
        for (std::size_t i = 0; i < exited_.size(); ++i)
            Execute<IPointerExitHandler>(exited_[i].get(), &IPointerExitHandler::OnPointerExit, "OnPointerExit", &data);
        data.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (old == newEnter) return;

    // Exit from the old element up to (not including) the nearest ancestor it shares with the new one.
    const Transform* common = nullptr;
    if (old) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (newEnter->transform()->IsChildOf(t)) {
                common = t;
                break;
            }
            GameObject* go = t->gameObject();
            Execute<IPointerExitHandler>(go, &IPointerExitHandler::OnPointerExit, "OnPointerExit", &data);
            std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return !h || h.get() == go; });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
        GameObject* go = t->gameObject();
        Execute<IPointerEnterHandler>(go, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter", &data);
        data.hovered.emplace_back(go);
    }
}

}  // namespace engine
