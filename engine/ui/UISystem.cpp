#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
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
// The least recently asked is replaced, so the elements a finger passes over do not push out the
// drag target.
struct HandlerCacheEntry {
    const GameObject* object = nullptr;
    const std::type_info* handler = nullptr;
    std::uint64_t version = 0;
    std::uint64_t asked = 0;
    HandlerIds ids;
};
std::array<HandlerCacheEntry, 8> g_handlerCache;
std::uint64_t g_handlerAsks = 0;

template <class I>
const HandlerIds& HandlersOf(const GameObject* go) {
    const std::uint64_t version = World::hierarchyVersion();
    ++g_handlerAsks;
    HandlerCacheEntry* oldest = &g_handlerCache[0];
    for (HandlerCacheEntry& e : g_handlerCache) {
        if (e.object == go && e.handler == &typeid(I) && e.version == version) {
            e.asked = g_handlerAsks;
            return e.ids;
        }
        if (e.asked < oldest->asked) oldest = &e;
    }
    HandlerCacheEntry& e = *oldest;
    e = HandlerCacheEntry{go, &typeid(I), version, g_handlerAsks, {}};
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
    const std::uint64_t end = World::changesEnd();
    // A canvas's own camera freed changes no hierarchy the canvases follow, but the canvas is hit
    // without it from then on.
    for (const Batch& b : batches_)
        if (b.camera && !b.followsMainCamera && !b.cameraRef) dirty_ = true;
    if (dirty_ || seenChanges_ < World::changesBegin()) {
        Rebuild();
    } else if (seenChanges_ != end) {
        ++pass_;
        bool kept = true;
        for (std::uint64_t i = seenChanges_; kept && i < end; ++i) {
            const World::ChangeNote& n = World::change(i);
            // A run of reorders of one parent re-sorts it once.
            if (n.change == World::Change::Reordered && i + 1 < end &&
                World::change(i + 1).change == World::Change::Reordered && World::change(i + 1).transform == n.transform)
                continue;
            kept = Apply(n);
        }
        // Removed entries leave their mask and group places behind; a build packs them.
        if (kept && stale_ > 1024 && stale_ > masks_.size() / 2 + groups_.size() / 2 + gates_.size() / 2) kept = false;
        if (kept) seenChanges_ = end;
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

// A logged transform may have been freed since: it is looked up by id before it is read, and a
// freed one is only matched by address against the nodes (its own removal came before in the log).
bool UISystem::Apply(const World::ChangeNote& note) const {
    using C = World::Change;
    auto* t = const_cast<Transform*>(note.transform);
    const bool alive = t && detail::LookUp(note.id) == t;
    auto found = nodeOf_.find(note.transform);
    const std::int32_t node = found == nodeOf_.end() ? -1 : found->second;
    // Collected in this pass, from the hierarchy as it is now: the earlier changes show in it already.
    if (note.change != C::Unknown && node >= 0 && nodes_[static_cast<std::size_t>(node)].pass == pass_) return true;
    switch (note.change) {
        case C::Unknown: return false;
        case C::Reordered: return !alive || Resort(t);
        case C::Components:
            if (note.kind == 0 || !alive) return true;  // not a canvas component: nothing drawn changes
            if (node < 0) return !HoldsCanvas(t);       // above a canvas, its masks and groups count
            if (note.kind == ui_kind::kCanvas) return false;
            return Drop(node) && Insert(t);
        case C::Attached:
            if (alive && HoldsCanvas(t)) return false;
            if (node >= 0 && !Drop(node)) return false;
            return !alive || Insert(t);
        case C::Detached:
        case C::Destroyed:
            if (alive && HoldsCanvas(t)) return false;
            return node < 0 || Drop(node);
    }
    return false;
}

bool UISystem::HoldsCanvas(const Transform* t) const {
    for (const Ref<Canvas>& r : canvasesSeen_)
        if (Canvas* c = r.get(); c && c->transform()->IsChildOf(t)) return true;
    return false;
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

namespace {
Canvas* CanvasOn(const GameObject* go) {
    for (const auto& c : go->components())
        if (c->kindTag() == ui_kind::kCanvas && !c->IsDestroyed()) return static_cast<Canvas*>(c.get());
    return nullptr;
}
}  // namespace

std::size_t UISystem::PushPath(const Transform* t, const Batch& batch) const {
    path_.clear();
    for (; t; t = t->parent()) path_.push_back(t);
    bool below = false;
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
        PushLevel((*it)->gameObject());
        if (below)
            if (Canvas* c = CanvasOn((*it)->gameObject())) gatePath_.push_back(c);
        if (*it == batch.rootTransform) below = true;
    }
    return path_.size();
}

std::uint32_t UISystem::AddEntry(Graphic* g) const {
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
    if (freeSlots_.empty()) {
        slots_.push_back(e);
        return static_cast<std::uint32_t>(slots_.size() - 1);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot] = e;
    return slot;
}

std::int32_t UISystem::NewNode() const {
    if (freeNodes_.empty()) {
        nodes_.emplace_back();
        return static_cast<std::int32_t>(nodes_.size() - 1);
    }
    const std::int32_t n = freeNodes_.back();
    freeNodes_.pop_back();
    nodes_[static_cast<std::size_t>(n)] = Node{};
    return n;
}

void UISystem::Link(std::int32_t n, std::int32_t parent, std::int32_t after) const {
    Node& node = nodes_[static_cast<std::size_t>(n)];
    node.parent = parent;
    if (parent < 0) return;
    Node& p = nodes_[static_cast<std::size_t>(parent)];
    node.prev = after;
    node.next = after >= 0 ? nodes_[static_cast<std::size_t>(after)].next : p.first;
    if (after >= 0) nodes_[static_cast<std::size_t>(after)].next = n;
    else p.first = n;
    if (node.next >= 0) nodes_[static_cast<std::size_t>(node.next)].prev = n;
    else p.last = n;
}

void UISystem::Unlink(std::int32_t n) const {
    Node& node = nodes_[static_cast<std::size_t>(n)];
    if (node.parent < 0) return;
    Node& p = nodes_[static_cast<std::size_t>(node.parent)];
    if (node.prev >= 0) nodes_[static_cast<std::size_t>(node.prev)].next = node.next;
    else p.first = node.next;
    if (node.next >= 0) nodes_[static_cast<std::size_t>(node.next)].prev = node.prev;
    else p.last = node.prev;
    node.parent = node.prev = node.next = -1;
}

void UISystem::FreeNodes(std::int32_t n) const {
    for (std::int32_t c = nodes_[static_cast<std::size_t>(n)].first; c >= 0;) {
        const std::int32_t next = nodes_[static_cast<std::size_t>(c)].next;
        FreeNodes(c);
        c = next;
    }
    Node& node = nodes_[static_cast<std::size_t>(n)];
    if (auto it = nodeOf_.find(node.t); it != nodeOf_.end() && it->second == n) nodeOf_.erase(it);
    node = Node{};
    freeNodes_.push_back(n);
}

std::uint32_t UISystem::Begin(std::int32_t n) const {
    std::uint32_t at = batches_[nodes_[static_cast<std::size_t>(n)].batch].begin;
    for (std::int32_t m = n; nodes_[static_cast<std::size_t>(m)].parent >= 0; m = nodes_[static_cast<std::size_t>(m)].parent) {
        const Node& p = nodes_[static_cast<std::size_t>(nodes_[static_cast<std::size_t>(m)].parent)];
        // Counted from whichever end of the parent's children comes to it first.
        std::uint32_t before = 0, after = 0;
        for (std::int32_t f = p.first, b = p.last;;) {
            if (f == m) {
                at += p.own + before;
                break;
            }
            if (b == m) {
                at += p.total - after - nodes_[static_cast<std::size_t>(m)].total;
                break;
            }
            before += nodes_[static_cast<std::size_t>(f)].total;
            after += nodes_[static_cast<std::size_t>(b)].total;
            f = nodes_[static_cast<std::size_t>(f)].next;
            b = nodes_[static_cast<std::size_t>(b)].prev;
        }
    }
    return at;
}

// The node and its parents hold `delta` entries more; the batches after its own move along.
void UISystem::Grow(std::int32_t n, std::int64_t delta) const {
    const std::uint32_t batch = nodes_[static_cast<std::size_t>(n)].batch;
    for (std::int32_t m = n; m >= 0; m = nodes_[static_cast<std::size_t>(m)].parent)
        nodes_[static_cast<std::size_t>(m)].total = static_cast<std::uint32_t>(nodes_[static_cast<std::size_t>(m)].total + delta);
    batches_[batch].end = static_cast<std::uint32_t>(batches_[batch].end + delta);
    for (std::size_t b = batch + 1; b < batches_.size(); ++b) {
        batches_[b].begin = static_cast<std::uint32_t>(batches_[b].begin + delta);
        batches_[b].end = static_cast<std::uint32_t>(batches_[b].end + delta);
    }
}

bool UISystem::Insert(Transform* t) const {
    Transform* parent = t->parent();
    if (!parent) return true;
    auto pf = nodeOf_.find(parent);
    if (pf == nodeOf_.end()) return true;  // not drawn (or its own change comes later)
    const std::int32_t p = pf->second;
    // After the nearest earlier sibling drawn under the same node.
    const std::vector<Transform*>& siblings = parent->children();
    auto self = std::find(siblings.rbegin(), siblings.rend(), t);
    std::int32_t after = -1;
    for (auto s = self == siblings.rend() ? self : std::next(self); s != siblings.rend(); ++s)
        if (auto f = nodeOf_.find(*s); f != nodeOf_.end() && nodes_[static_cast<std::size_t>(f->second)].parent == p) {
            after = f->second;
            break;
        }
    const std::uint32_t at = after >= 0 ? Begin(after) + nodes_[static_cast<std::size_t>(after)].total
                                        : Begin(p) + nodes_[static_cast<std::size_t>(p)].own;
    const std::uint32_t batch = nodes_[static_cast<std::size_t>(p)].batch;
    const std::size_t levels = PushPath(parent, batches_[batch]);
    fresh_.clear();
    out_ = &fresh_;
    partial_ = true;
    failed_ = false;
    bool nested = false;
    Collect(t, batch, false, p, after, nested);
    partial_ = false;
    out_ = &order_;
    for (std::size_t i = 0; i < levels; ++i) PopLevel();
    if (failed_) return false;  // the rebuild that follows drops the nodes made
    order_.insert(order_.begin() + at, fresh_.begin(), fresh_.end());
    ++orderChanges_;
    Grow(p, static_cast<std::int64_t>(fresh_.size()));
    return true;
}

bool UISystem::Drop(std::int32_t n) const {
    const Node node = nodes_[static_cast<std::size_t>(n)];
    if (node.parent < 0 || node.nested) return false;  // a batch of its own, or one lies below
    const std::uint32_t at = Begin(n);
    for (std::uint32_t i = at; i < at + node.total; ++i) {
        const Entry& e = slots_[order_[i]];
        stale_ += (e.masksEnd - e.masksBegin) + (e.groupsEnd - e.groupsBegin) + (e.gatesEnd - e.gatesBegin);
        freeSlots_.push_back(order_[i]);
    }
    order_.erase(order_.begin() + at, order_.begin() + at + node.total);
    ++orderChanges_;
    Grow(node.parent, -static_cast<std::int64_t>(node.total));
    Unlink(n);
    FreeNodes(n);
    return true;
}

// Collects the subtree's graphics, back to front, as a node under `parent` after `after` (-1:
// first); the node, or -1 when it draws nothing here. `nested` is set when a canvas that sorts
// apart lies in it.
std::int32_t UISystem::Collect(Transform* t, std::uint32_t batch, bool batchRoot, std::int32_t parent, std::int32_t after,
                               bool& nested) const {
    GameObject* go = t->gameObject();
    if (go->IsDestroyed()) return -1;
    Canvas* canvas = batchRoot ? nullptr : CanvasOn(go);
    if (canvas && canvas->overrideSorting()) {
        nested = true;
        if (partial_) {
            failed_ = true;
            return -1;
        }
        const Batch& in = batches_[batch];
        Batch b{in.rank, canvas->sortingOrder(), 0.0f, ++batchNumber_, in.camera, in.cameraRef};
        b.canvas = canvas;
        b.root = in.root;
        b.parent = static_cast<int>(batch);
        b.followsMainCamera = in.followsMainCamera;
        b.gatesBegin = static_cast<std::uint32_t>(gates_.size());
        gates_.insert(gates_.end(), gatePath_.begin(), gatePath_.end());
        b.gatesEnd = static_cast<std::uint32_t>(gates_.size());
        nested_.push_back({t, b});
        return -1;
    }
    if (partial_ && nodeOf_.count(t)) {
        failed_ = true;  // drawn elsewhere still: its move is later in the log
        return -1;
    }
    const std::int32_t n = NewNode();
    nodes_[static_cast<std::size_t>(n)].t = t;
    nodes_[static_cast<std::size_t>(n)].batch = batch;
    nodes_[static_cast<std::size_t>(n)].pass = pass_;
    Link(n, parent, after);
    nodeOf_[t] = n;
    t->ReportMoves();  // so the packed hit mappings learn of its moves
    const std::size_t begin = out_->size();
    PushLevel(go);
    if (canvas) gatePath_.push_back(canvas);
    for (const auto& c : go->components())
        if (c->kindTag() == ui_kind::kGraphic && !c->IsDestroyed()) out_->push_back(AddEntry(static_cast<Graphic*>(c.get())));
    nodes_[static_cast<std::size_t>(n)].own = static_cast<std::uint32_t>(out_->size() - begin);
    bool below = false;
    std::int32_t previous = -1;
    for (Transform* child : t->children())
        if (std::int32_t c = Collect(child, batch, false, n, previous, below); c >= 0) previous = c;
    PopLevel();
    nodes_[static_cast<std::size_t>(n)].total = static_cast<std::uint32_t>(out_->size() - begin);
    nodes_[static_cast<std::size_t>(n)].nested = below;
    nested |= below;
    return n;
}

void UISystem::Rebuild() const {
    ++builds_;
    ++orderChanges_;
    seenChanges_ = World::changesEnd();
    dirty_ = false;
    slots_.clear();
    freeSlots_.clear();
    order_.clear();
    masks_.clear();
    groups_.clear();
    gates_.clear();
    stale_ = 0;
    batches_.clear();
    roots_.clear();
    nodes_.clear();
    freeNodes_.clear();
    nodeOf_.clear();
    canvasesSeen_.clear();
    out_ = &order_;
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.get()) {
            canvasesSeen_.emplace_back(c);
            if (c->isLive() && c->isRootCanvas()) roots_.push_back(c);
        }

    batchNumber_ = 0;
    // Masks and groups above a batch's root count for its elements too.
    auto collectBatch = [&](Transform* rootTransform, Batch b) {
        std::vector<const GameObject*> above;
        for (Transform* t = rootTransform->parent(); t; t = t->parent()) above.push_back(t->gameObject());
        for (auto it = above.rbegin(); it != above.rend(); ++it) PushLevel(*it);
        const auto index = static_cast<std::uint32_t>(batches_.size());
        b.rootTransform = rootTransform;
        b.begin = static_cast<std::uint32_t>(order_.size());
        batches_.push_back(b);
        bool nested = false;
        Collect(rootTransform, index, true, -1, -1, nested);
        batches_[index].end = static_cast<std::uint32_t>(order_.size());
        for (std::size_t i = 0; i < above.size(); ++i) PopLevel();
    };
    for (Canvas* root : roots_) {
        Batch b;
        b.rank = root->isOverlay() ? 1 : 0;
        b.sortingOrder = root->sortingOrder();
        b.camera = root->eventCamera();
        b.cameraRef = b.camera;
        b.followsMainCamera = root->renderMode() == RenderMode::WorldSpace && !root->worldCamera();
        b.canvas = root;
        b.root = root;
        b.order = ++batchNumber_;
        collectBatch(root->transform(), b);
        // Nested canvases found while collecting are appended to the list as it is walked.
        for (std::size_t i = 0; i < nested_.size(); ++i) {
            Pending p = nested_[i];
            canvasesSeen_.emplace_back(p.batch.canvas);
            collectBatch(p.t, p.batch);
        }
        nested_.clear();
    }
    front_.resize(batches_.size());
    for (std::size_t i = 0; i < front_.size(); ++i) front_[i] = static_cast<std::uint32_t>(i);
}

bool UISystem::Resort(const Transform* parent) const {
    auto it = nodeOf_.find(parent);
    if (it == nodeOf_.end()) return true;  // nothing of it is drawn
    const std::int32_t p = it->second;
    if (nodes_[static_cast<std::size_t>(p)].nested) return false;  // the batches' order may change
    // Its children drawn under it, in their new order; one that has left it since (its move comes
    // later in the log and drops it) goes after them.
    const std::uint32_t base = Begin(p) + nodes_[static_cast<std::size_t>(p)].own;
    std::uint32_t at = base;
    for (std::int32_t c = nodes_[static_cast<std::size_t>(p)].first; c >= 0; c = nodes_[static_cast<std::size_t>(c)].next) {
        nodes_[static_cast<std::size_t>(c)].at = at;
        nodes_[static_cast<std::size_t>(c)].taken = false;
        at += nodes_[static_cast<std::size_t>(c)].total;
    }
    kids_.clear();
    for (const Transform* child : parent->children())
        if (auto c = nodeOf_.find(child); c != nodeOf_.end() && nodes_[static_cast<std::size_t>(c->second)].parent == p) {
            kids_.push_back(c->second);
            nodes_[static_cast<std::size_t>(c->second)].taken = true;
        }
    for (std::int32_t c = nodes_[static_cast<std::size_t>(p)].first; c >= 0; c = nodes_[static_cast<std::size_t>(c)].next)
        if (!nodes_[static_cast<std::size_t>(c)].taken) kids_.push_back(c);
    if (kids_.empty()) return true;
    resortScratch_.clear();
    for (std::int32_t c : kids_) {
        const Node& k = nodes_[static_cast<std::size_t>(c)];
        resortScratch_.insert(resortScratch_.end(), order_.begin() + k.at, order_.begin() + k.at + k.total);
    }
    std::copy(resortScratch_.begin(), resortScratch_.end(), order_.begin() + base);
    ++orderChanges_;
    Node& pn = nodes_[static_cast<std::size_t>(p)];
    pn.first = kids_.front();
    pn.last = kids_.back();
    for (std::size_t i = 0; i < kids_.size(); ++i) {
        Node& k = nodes_[static_cast<std::size_t>(kids_[i])];
        k.prev = i > 0 ? kids_[i - 1] : -1;
        k.next = i + 1 < kids_.size() ? kids_[i + 1] : -1;
    }
    return true;
}

bool UISystem::Live(const Entry& e) const {
    if (!e.graphic->isLive() || e.graphic->IsDestroyed()) return false;
    for (std::uint32_t i = e.gatesBegin; i < e.gatesEnd; ++i)
        if (!gates_[i]->enabled()) return false;
    return true;
}

int UISystem::DepthOf(const Batch& b, std::uint32_t entry) const {
    if (liveAt_ != World::hierarchyVersion() || liveBefore_.size() != order_.size() + 1) {
        liveAt_ = World::hierarchyVersion();
        liveBefore_.resize(order_.size() + 1);
        liveBefore_[0] = 0;
        for (std::size_t i = 0; i < order_.size(); ++i) liveBefore_[i + 1] = liveBefore_[i] + (Live(At(static_cast<std::uint32_t>(i))) ? 1 : 0);
    }
    return static_cast<int>(liveBefore_[entry] - liveBefore_[b.begin]);
}

// Screen to rectangle for a screen-overlay canvas is affine (a parallel projection onto the
// element's plane, then its inverse placement), so three points measure it. When the element's
// own position is all that moved, the two that measure the linear part (they read only the
// chain's rotations and scales) and its rectangle come out as they were: only the third is taken.
void UISystem::Place(Entry& e, const Batch& batch) const {
    const RectTransform* rt = e.rect;
    bool onlyMoved = e.placed && !e.flat && rt && rt->shapeStamp() <= e.placedAt && batch.rootStamp <= e.placedAt;
    for (const Transform* t = rt ? rt->parent() : nullptr; onlyMoved && t && t != batch.rootTransform; t = t->parent())
        onlyMoved = t->placementStamp() <= e.placedAt;
    e.placed = true;
    e.placedAt = Transform::placementEpoch();
    if (!onlyMoved) {
        e.flat = true;
        if (!rt) return;
        Vector3 s = rt->lossyScale();
        if (s.x == 0.0f || s.y == 0.0f) return;
        // The screen point (x, y) meets the element's plane at W(x, y) = W0 + x Wx + y Wy.
        const Vector3 n = rt->rotation() * Vector3::forward();
        if (Mathf::Abs(n.z) < 1e-6f) return;
        e.normal = n;
        const Vector3 lx = rt->InverseTransformVector({kSpan, 0.0f, -kSpan * n.x / n.z});
        const Vector3 ly = rt->InverseTransformVector({0.0f, kSpan, -kSpan * n.y / n.z});
        e.a = lx.x / kSpan;
        e.b = lx.y / kSpan;
        e.c = ly.x / kSpan;
        e.d = ly.y / kSpan;
        Rect r = rt->rect();
        e.xMin = r.xMin();
        e.yMin = r.yMin();
        e.xMax = r.xMax();
        e.yMax = r.yMax();
    }
    const Vector3 n = e.normal;
    const Vector3 p = rt->position();
    e.position = p;
    const Vector3 w0(0.0f, 0.0f, p.z + (n.x * p.x + n.y * p.y) / n.z);
    const Vector3 l0 = rt->InverseTransformPoint(w0);
    e.tx = l0.x;
    e.ty = l0.y;
    e.flat = !(std::isfinite(e.a) && std::isfinite(e.b) && std::isfinite(e.c) && std::isfinite(e.d) &&
               std::isfinite(e.tx) && std::isfinite(e.ty));
}

// Still where it was placed: neither itself, a parent below the batch's root nor the root's chain
// has moved since.
bool UISystem::Placed(const Entry& e, const Batch& batch) const {
    if (!e.placed || batch.rootStamp > e.placedAt) return false;
    for (const Transform* t = e.rect; t && t != batch.rootTransform; t = t->parent())
        if (t->placementStamp() > e.placedAt) return false;
    return true;
}

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Four lanes of floats and of their comparisons (all ones where true).
using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));
using U2 = std::uint64_t __attribute__((vector_size(16)));
F4 Load(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
// Whether each of four places from `lane` of a block of packed mappings may hold the point's y, x.
template <class Block>
I4 InsideY(const Block& k, unsigned lane, Vector2 p) {
    const F4 y = Load(k.b + lane) * p.x + Load(k.d + lane) * p.y + Load(k.ty + lane);
    return (y >= Load(k.yMin + lane)) & (y < Load(k.yMax + lane));
}
template <class Block>
I4 InsideX(const Block& k, unsigned lane, Vector2 p) {
    const F4 x = Load(k.a + lane) * p.x + Load(k.c + lane) * p.y + Load(k.tx + lane);
    return (x >= Load(k.xMin + lane)) & (x < Load(k.xMax + lane));
}
bool None(I4 lanes) {
    const U2 pairs = reinterpret_cast<U2>(lanes);
    return (pairs[0] | pairs[1]) == 0;
}
}  // namespace

namespace {
// One place of a block: a mapping from the screen into a rectangle, and the rectangle.
struct KeptPlace {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, tx = 0.0f, ty = 0.0f;
    float xMin, yMin, xMax, yMax;
};
// What an element that has to be tested in full is kept as, and one that is hit nowhere.
constexpr KeptPlace kAnyPoint{0, 0, 0, 0, 0, 0, -kInfinity, -kInfinity, kInfinity, kInfinity};
constexpr KeptPlace kNoPoint{0, 0, 0, 0, 0, 0, kInfinity, kInfinity, -kInfinity, -kInfinity};

template <class Block>
void Store(Block& k, std::uint32_t l, const KeptPlace& p) {
    k.a[l] = p.a;
    k.b[l] = p.b;
    k.c[l] = p.c;
    k.d[l] = p.d;
    k.tx[l] = p.tx;
    k.ty[l] = p.ty;
    k.xMin[l] = p.xMin;
    k.yMin[l] = p.yMin;
    k.xMax[l] = p.xMax;
    k.yMax[l] = p.yMax;
}
}  // namespace

void UISystem::Unkeep(std::uint32_t begin, std::uint32_t end) const {
    for (std::uint32_t i = begin; i < end; ++i) Store(kept_[i / 8], i % 8, kAnyPoint);
}

void UISystem::Keep(std::uint32_t i, const Entry& e) const {
    Store(kept_[i / 8], i % 8, e.flat ? kNoPoint : KeptPlace{e.a, e.b, e.c, e.d, e.tx, e.ty, e.xMin, e.yMin, e.xMax, e.yMax});
}

void UISystem::CatchUpKept() const {
    const std::uint64_t moves = Transform::movesReported();
    const std::uint64_t epoch = Transform::placementEpoch();
    kept_.resize((order_.size() + 7) / 8);
    // Each logged move costs a look-up and a walk to its place; past a few, checking every
    // element is as cheap.
    const std::uint64_t logged = moves - keptMoves_;
    if (keptOrder_ != orderChanges_ || logged > Transform::kMoveLog || logged * 4 > order_.size()) {
        for (const Batch& b : batches_)
            for (std::uint32_t i = b.begin; i < b.end; ++i) {
                if (Placed(At(i), b)) Keep(i, At(i));
                else Unkeep(i, i + 1);
            }
    } else {
        for (std::uint64_t n = keptMoves_; n < moves; ++n) {
            const Transform* t = Transform::ReportedMove(n);
            // The places of the one that moved last are kept while the order stays (a dragged
            // element moves every frame).
            if (t != lastMoved_.t || lastMoved_.order != orderChanges_) {
                auto found = nodeOf_.find(t);
                if (found == nodeOf_.end()) continue;
                const std::uint32_t at = Begin(found->second);
                lastMoved_ = {t, orderChanges_, at, at + nodes_[static_cast<std::size_t>(found->second)].total};
            }
            Unkeep(lastMoved_.begin, lastMoved_.end);
        }
        // The batch's root or what is above it (not in the log) moved.
        for (const Batch& b : batches_)
            if (b.rootStamp > keptEpoch_) Unkeep(b.begin, b.end);
    }
    keptOrder_ = orderChanges_;
    keptMoves_ = moves;
    keptEpoch_ = epoch;
}

std::uint32_t UISystem::Candidate(std::uint32_t begin, std::uint32_t end, Vector2 p) const {
    while (end > begin) {
        const std::uint32_t base = (end - 1) / 8 * 8;
        const KeptBlock& k = kept_[base / 8];
        // Eight tested side by side, four to a vector (the same arithmetic as an entry's own
        // test, lane by lane), y first: a block where none may hold the point is passed at once.
        I4 low = InsideY(k, 0, p), high = InsideY(k, 4, p);
        if (None(low | high)) {
            end = base;
            continue;
        }
        low &= InsideX(k, 0, p);
        high &= InsideX(k, 4, p);
        if (None(low | high)) {
            end = base;
            continue;
        }
        unsigned mask = 0;
        for (unsigned l = 0; l < 4; ++l) mask |= (low[l] ? 1u : 0u) << l | (high[l] ? 1u : 0u) << (l + 4);
        // Those outside [begin, end) masked off.
        mask &= (1u << (end - base)) - 1u;
        if (begin > base) mask &= ~((1u << (begin - base)) - 1u);
        if (mask) return base + static_cast<std::uint32_t>(std::bit_width(mask));
        end = base;
    }
    return begin;
}

bool UISystem::Hits(Entry& e, Vector2 point, const Batch& batch) const {
    const Camera* camera = batch.camera;
    if (camera) {
        if (!Live(e) || !e.graphic->raycastTarget) return false;
        if (!RectTransformUtility::RectangleContainsScreenPoint(e.rect, point, camera)) return false;
    } else {
        if (!Placed(e, batch)) Place(e, batch);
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
    // An overlay's element was placed by its hit test just now.
    if (batch.camera) RectTransformUtility::ScreenPointToWorldPointInRectangle(e.rect, point, batch.camera, r.worldPosition);
    else RectTransformUtility::ScreenPointToWorldPointOnPlane(e.position, e.normal, point, nullptr, r.worldPosition);
    return r;
}

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 point) const {
    Refresh();
    std::vector<RaycastResult> results;
    for (std::uint32_t bi : front_) {
        const Batch& batch = batches_[bi];
        if (!batch.visible) continue;
        for (std::uint32_t i = batch.end; i-- > batch.begin;) {
            Entry& e = At(i);
            if (Hits(e, point, batch)) results.push_back(MakeResult(e, batch, DepthOf(batch, i), point));
        }
    }
    for (const Ref<Physics2DRaycaster>& r : raycasters_)
        if (Physics2DRaycaster* p = r.get(); p && p->isLive()) p->Raycast(point, results);
    return results;
}

RaycastResult UISystem::RaycastFront(Vector2 point) {
    Refresh();
    CatchUpKept();
    for (std::uint32_t bi : front_) {
        const Batch& batch = batches_[bi];
        if (!batch.visible) continue;
        if (batch.camera) {
            for (std::uint32_t i = batch.end; i-- > batch.begin;)
                if (Hits(At(i), point, batch)) return MakeResult(At(i), batch, DepthOf(batch, i), point);
            continue;
        }
        // Most elements of an overlay are missed: their packed mappings pass them over, and only
        // those that may hold the point are tested in full.
        for (std::uint32_t i = batch.end; (i = Candidate(batch.begin, i, point)) > batch.begin;) {
            --i;
            Entry& e = At(i);
            const bool hit = Hits(e, point, batch);
            Keep(i, e);
            if (hit) return MakeResult(e, batch, DepthOf(batch, i), point);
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
            if (Live(At(i))) c.graphics.push_back(At(i).graphic);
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
            if (Live(At(i))) out.push_back(At(i).graphic);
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
