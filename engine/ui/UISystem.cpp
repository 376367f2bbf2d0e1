#include "engine/ui/UISystem.h"

#include <algorithm>
#include <unordered_set>

#include "base/Log.h"
#include "engine/core/GameObject.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; })) list.push_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

// The live components of `go` that implement I.
template <class I>
std::vector<Ref<Component>> HandlersOn(GameObject* go) {
    std::vector<Ref<Component>> out;
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components())
        if (!c->IsDestroyed() && c->isLive() && dynamic_cast<I*>(c.get())) out.emplace_back(c.get());
    return out;
}

// Calls the handler method on every live I of the object; whether there was one.
template <class I>
bool Execute(GameObject* go, void (I::*method)(PointerEventData*), const char* hook, PointerEventData* data) {
    auto handlers = HandlersOn<I>(go);
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || c->IsDestroyed() || !c->isLive()) continue;
        I* handler = dynamic_cast<I*>(c);
        World::Guarded(c, hook, [&] { (handler->*method)(data); });
    }
    return !handlers.empty();
}

// The element itself or its nearest ancestor that has a live I.
template <class I>
GameObject* HandlerFor(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

bool Hits(const Graphic& g, Vector2 point, const Camera* camera) {
    if (!g.raycastTarget) return false;
    const RectTransform* rt = g.rectTransform();
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, point, camera)) return false;
    for (const Transform* t = g.transform(); t; t = t->parent())
        for (RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>())
            if (mask->isLive() && !mask->Contains(point, const_cast<Camera*>(camera))) return false;
    return CanvasGroup::BlocksRaycasts(g.transform());
}

constexpr float kDoubleClickSeconds = 0.3f;

}  // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) {}

UISystem& UISystem::Current() { return Engine::Current().GetSystem<UISystem>(); }

void UISystem::Register(Canvas* canvas) { AddOnce(canvases_, canvas); }
void UISystem::Unregister(Canvas* canvas) { Remove(canvases_, canvas); }
void UISystem::Register(EventSystem* es) {
    Remove(eventSystems_, es);
    eventSystems_.emplace_back(es);
}
void UISystem::Unregister(EventSystem* es) { Remove(eventSystems_, es); }
void UISystem::Register(Physics2DRaycaster* raycaster) { AddOnce(raycasters_, raycaster); }
void UISystem::Unregister(Physics2DRaycaster* raycaster) { Remove(raycasters_, raycaster); }

EventSystem* UISystem::currentEventSystem() const {
    for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it)
        if (EventSystem* es = it->get(); es && es->isLive()) return es;
    return nullptr;
}

std::vector<Canvas*> UISystem::rootCanvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.get(); c && c->isLive() && c->isRootCanvas()) out.push_back(c);
    return out;
}

void UISystem::PlaceCanvases() {
    for (Canvas* c : rootCanvases()) c->UpdatePlacement();
}

void UISystem::BeginFrame() { PlaceCanvases(); }

// ---- hit testing

std::vector<UISystem::CanvasBatch> UISystem::Batches() const {
    std::vector<CanvasBatch> out;
    int order = 0;
    auto collect = [&](auto&& self, Transform* t, CanvasBatch& batch, bool batchRoot) -> void {
        GameObject* go = t->gameObject();
        if (!go->activeSelf() || go->IsDestroyed()) return;
        if (!batchRoot) {
            if (Canvas* c = go->GetComponent<Canvas>()) {
                if (!c->enabled()) return;
                if (c->overrideSorting()) {
                    CanvasBatch nested{c, batch.rank, c->sortingOrder(), batch.distance, ++order, batch.camera, {}};
                    self(self, t, nested, true);
                    out.push_back(std::move(nested));
                    return;
                }
            }
        }
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->isLive()) batch.graphics.push_back(g);
        for (Transform* child : t->children()) self(self, child, batch, false);
    };
    for (Canvas* root : rootCanvases()) {
        CanvasBatch b;
        b.canvas = root;
        b.rank = root->isOverlay() ? 1 : 0;
        b.sortingOrder = root->sortingOrder();
        b.camera = root->eventCamera();
        if (b.camera) b.distance = Vector3::Dot(root->transform()->position() - b.camera->transform()->position(),
                                                b.camera->transform()->forward());
        b.order = ++order;
        collect(collect, root->transform(), b, true);
        out.push_back(std::move(b));
    }
    // Front-most first.
    std::stable_sort(out.begin(), out.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order > b.order;
    });
    return out;
}

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 point) const {
    std::vector<RaycastResult> results;
    for (const CanvasBatch& batch : Batches()) {
        for (int i = static_cast<int>(batch.graphics.size()) - 1; i >= 0; --i) {
            Graphic* g = batch.graphics[static_cast<size_t>(i)];
            if (!Hits(*g, point, batch.camera)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.eventCamera = batch.camera;
            r.distance = batch.distance;
            r.sortingOrder = batch.sortingOrder;
            r.depth = i;
            r.screenPosition = point;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), point, batch.camera,
                                                                     r.worldPosition);
            results.push_back(std::move(r));
        }
    }
    for (const Ref<Physics2DRaycaster>& r : raycasters_)
        if (Physics2DRaycaster* p = r.get(); p && p->isLive()) p->Raycast(point, results);
    return results;
}

std::vector<Graphic*> UISystem::DrawOrder() const {
    std::vector<Graphic*> out;
    auto batches = Batches();
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) out.insert(out.end(), it->graphics.begin(), it->graphics.end());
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
        InputSystem* input = engine_.FindSystem<InputSystem>();
        bool pressed = input && std::any_of(input->touches().begin(), input->touches().end(),
                                            [](const Touch& t) { return t.phase == TouchPhase::Began; });
        if (pressed && !warnedNoEventSystem_ && !rootCanvases().empty()) {
            bool anyEventSystem = std::any_of(engine_.world().objects().begin(), engine_.world().objects().end(),
                                              [](const auto& go) { return go->template GetComponent<EventSystem>(); });
            if (!anyEventSystem) {
                warnedNoEventSystem_ = true;
                base::Log::Warning("No EventSystem in the loaded scenes: canvas elements take no pointer events");
            }
        }
        return;
    }
    InputSystem& input = InputSystem::Current();
    struct Pointer {
        int id;
        Vector2 position;
        bool pressed, released, touch;
    };
    std::vector<Pointer> frame;
    for (const Touch& t : input.touches())
        frame.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began,
                         t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, true});
    if (!input.simulateMouse() && input.realMousePresent())
        frame.push_back({-1, input.realMousePosition(), input.realMouseButtonDown(0), input.realMouseButtonUp(0), false});

    std::unordered_set<int> seen;
    for (const Pointer& p : frame) {
        EventSystem* es = currentEventSystem();
        if (!es) {  // switched off by a handler
            pointers_.clear();
            return;
        }
        seen.insert(p.id);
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
    std::erase_if(pointers_, [&](const auto& entry) { return !seen.count(entry.first); });
}

void UISystem::Process(PointerEventData& data, Vector2 position, bool created, bool pressed, bool released, bool touch,
                       int dragThreshold) {
    data.Reset();
    data.delta = created ? Vector2::zero() : position - data.position;
    data.position = position;
    data.button = InputButton::Left;
    auto hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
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
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& h : hovered)
            Execute<IPointerExitHandler>(h.get(), &IPointerExitHandler::OnPointerExit, "OnPointerExit", &data);
        data.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (old == newEnter) return;

    // Exit from the old element up to (not including) the nearest ancestor it shares with the new one.
    std::unordered_set<const Transform*> newChain;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) newChain.insert(t);
    const Transform* common = nullptr;
    if (old) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (newChain.count(t)) {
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
