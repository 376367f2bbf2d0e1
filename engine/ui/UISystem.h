#pragma once
// The canvases' per-frame service: it places the root canvases at each frame's start and, before
// Update, dispatches pointer events while an EventSystem is live.
//
// Hit testing (RaycastAll): the draw order is kept and follows the hierarchy's changes one by one
// (World's change log); it holds the graphics of switched-off objects too, which are passed over
// while they are not live, so activating and switching on or off cost it nothing, a sibling
// reorder re-sorts that parent's elements in place, and an object made, destroyed or moved adds or
// drops its own subtree's entries. Changes near canvases (one made, moved, or sorting apart below
// the change) rebuild it in full. Each element of a screen-overlay canvas keeps its screen-to-rectangle
// mapping until it or one of its parents moves (when only its own position moved, only the
// mapping's offset is measured again), so a frame with a finger down costs about as much as one
// without. The front-most hit reads those mappings from a packed copy in the draw order, tested
// eight at a time; the copy drops the entries of a transform the drawn ones' move log names (and
// of its subtree) and of a batch whose root or what is above it moved, and, when the log ran
// over or the order changed, each element's own check decides. An element whose packed mapping
// is dropped is tested in full and kept anew. Canvases are taken front-most first — overlays before camera and
// world canvases, then by higher sortingOrder, then (camera and world canvases) nearer plane,
// then the canvas that went live later; a nested canvas that overrides sorting counts as a canvas
// of its own. Within a canvas the later drawn element is in front: children after their parent,
// later siblings after earlier ones. An element is hit when its graphic is live and a raycast
// target, the point is inside its rectangle and inside every RectMask2D above it, and no canvas
// group above stops raycasts. After the canvas hits come the 2D colliders under the point, for
// cameras that carry a Physics2DRaycaster, in Physics2D::OverlapPointAll's order.
//
// Dispatch, per pointer (each touch by its finger id; the mouse as -1 where it is a pointer of
// its own, not the first touch in disguise), with the front-most hit as the pointer's current
// element. A handler is looked for on that element and then up its parents; only live
// components receive events.
// - press: enter/exit as for a move, then down on the nearest down handler (buttons, toggles and
//   sliders are down handlers themselves, so a press-handling parent never takes their press);
//   the element taking the press is that, or the nearest click handler. The nearest drag handler becomes the
//   pointer's drag target and gets initialise-potential-drag.
// - each later frame while held: enter/exit as the pointer moves (reaching any element, even while
//   the press is held elsewhere); once the pointer has moved pixelDragThreshold pixels from the
//   press, begin-drag and then drag every frame it moves. When the drag target is not the pressed
//   element, the pressed element gets up at the drag's start and will not be clicked.
// - release: up on the pressed element; click on it when it is also the nearest click handler of
//   what is under the pointer now and no drag took the press; end-drag when dragging; a lifted
//   touch then exits everything it entered.
// Only the front-most hit is looked for while dispatching. Every handler call is guarded: a throw
// is logged and dispatch goes on.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class InputSystem;
class EventSystem;
class Graphic;
class Physics2DRaycaster;
class RectMask2D;
class RectTransform;
class Transform;

class UISystem : public EngineSystem {
public:
    explicit UISystem(Engine& engine);
    static UISystem& Current();

    void BeginFrame() override;
    void PreUpdate() override;
    int order() const override { return -50; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(EventSystem* eventSystem);
    void Unregister(EventSystem* eventSystem);
    void Register(Physics2DRaycaster* raycaster);
    void Unregister(Physics2DRaycaster* raycaster);

    EventSystem* currentEventSystem() const;
    // Live root canvases, in the order they went live.
    std::vector<Canvas*> rootCanvases() const;
    void PlaceCanvases();

    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The live graphics of the live canvases, back to front (the order they are drawn in).
    std::vector<Graphic*> DrawOrder() const;
    // What one root canvas, or a nested canvas that overrides the sorting, draws.
    struct CanvasBatch {
        Canvas* canvas = nullptr;
        int rank = 0;  // 1 overlay, 0 camera or world canvas
        int sortingOrder = 0;
        float distance = 0.0f;  // from the camera, along its view
        int order = 0;
        Camera* camera = nullptr;
        std::vector<Graphic*> graphics;  // back to front
    };
    // The batches front-most first, as hits are taken.
    std::vector<CanvasBatch> Batches() const;
    // The data of a pointer the event system is following (-1: the mouse, or the first touch
    // on a phone), or null.
    const PointerEventData* FindPointer(int pointerId) const;
    // Drops the kept draw order, so the next query builds it from the hierarchy in full (the
    // tests compare that with the order kept up to date change by change).
    void InvalidateOrder() { dirty_ = true; }
    // How many times the draw order was built in full (the tests check a change was followed
    // without one).
    std::uint64_t fullBuilds() const { return builds_; }

private:
    // One drawn element, with what its hit test needs.
    struct Entry {
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        std::uint32_t masksBegin = 0, masksEnd = 0;    // RectMask2Ds above it, nearest first
        std::uint32_t groupsBegin = 0, groupsEnd = 0;  // CanvasGroups on it and above, nearest first
        std::uint32_t gatesBegin = 0, gatesEnd = 0;    // nested canvases on it and above in its batch
        // Screen-overlay canvases: the screen-to-rectangle mapping (affine there), as placed at
        // `placedAt`.
        std::uint64_t placedAt = 0;
        bool placed = false;
        bool flat = false;  // seen edge-on or scaled to nothing: never hit
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        Vector3 position, normal;  // in the world, as placed: where a hit meets its plane
    };
    // The packed mappings of eight places of the draw order, each as an Entry's.
    struct KeptBlock {
        float a[8], b[8], c[8], d[8], tx[8], ty[8], xMin[8], yMin[8], xMax[8], yMax[8];
    };
    struct Batch {
        int rank = 0;  // 1 overlay, 0 camera or world canvas
        int sortingOrder = 0;
        float distance = 0.0f;
        int order = 0;
        Camera* camera = nullptr;
        Ref<Camera> cameraRef;                  // the canvas's own camera: once freed, the canvas is hit anew
        Canvas* canvas = nullptr;               // the root canvas or the nested one that sorts apart
        Canvas* root = nullptr;                 // the root canvas
        const Transform* rootTransform = nullptr;  // of the batch: the root canvas or a nested one
        std::uint64_t rootStamp = 0;            // the latest move of rootTransform and above
        std::uint32_t begin = 0, end = 0;       // entries, back to front
        // A nested canvas: the batch it sits in and the nested canvases between, which hide it
        // when switched off.
        int parent = -1;
        std::uint32_t gatesBegin = 0, gatesEnd = 0;
        bool followsMainCamera = false;  // a world canvas without a camera of its own
        bool visible = true;
    };
    // One transform drawn in a batch, as collected: its place among its parent's children and how
    // many entries it and its subtree hold. Places are counted from these, so making, destroying
    // or moving an object touches its own entries and the counts of its parents, no one else's.
    struct Node {
        const Transform* t = nullptr;
        std::uint32_t batch = 0;
        std::int32_t parent = -1, first = -1, last = -1, prev = -1, next = -1;
        std::uint32_t own = 0, total = 0;  // its graphics; with its subtree's
        std::uint32_t at = 0;              // scratch while re-sorting
        bool taken = false;                // scratch while re-sorting
        std::uint64_t pass = 0;            // the pass of changes it was collected in
        bool nested = false;               // a canvas sorting apart lies below: changing it rebuilds
    };
    // The draw order, rebuilt when the hierarchy changed in a way not followed change by change;
    // the batches' order refreshed.
    void Refresh() const;
    void Rebuild() const;
    // Follows one logged change; false when only a rebuild can.
    bool Apply(const World::ChangeNote& note) const;
    std::int32_t Collect(Transform* t, std::uint32_t batch, bool batchRoot, std::int32_t parent, std::int32_t after,
                         bool& nested) const;
    void PushLevel(const GameObject* go) const;
    void PopLevel() const;
    // The masks, groups and nested canvases from the top down to `t`, as a build reaching it would
    // hold them; the levels pushed.
    std::size_t PushPath(const Transform* t, const Batch& batch) const;
    std::uint32_t AddEntry(Graphic* g) const;
    std::int32_t NewNode() const;
    void Link(std::int32_t node, std::int32_t parent, std::int32_t after) const;
    void Unlink(std::int32_t node) const;
    void FreeNodes(std::int32_t node) const;
    // Where the node's entries start in the draw order.
    std::uint32_t Begin(std::int32_t node) const;
    void Grow(std::int32_t node, std::int64_t delta) const;
    // Adds the transform's subtree under its parent's node, in its place; removes a node's subtree.
    bool Insert(Transform* t) const;
    bool Drop(std::int32_t node) const;
    // Whether a canvas (one that draws a batch or went live) is the transform or below it.
    bool HoldsCanvas(const Transform* t) const;
    // Re-sorts a parent's elements after its children changed order; false when only a rebuild can.
    bool Resort(const Transform* parent) const;
    Entry& At(std::uint32_t i) const { return slots_[order_[i]]; }
    bool Live(const Entry& entry) const;
    // The entry's place among the live entries of its batch.
    int DepthOf(const Batch& batch, std::uint32_t entry) const;
    bool Hits(Entry& entry, Vector2 point, const Batch& batch) const;
    // Whether the entry's mapping is as its placement is now.
    bool Placed(const Entry& entry, const Batch& batch) const;
    void Place(Entry& entry, const Batch& batch) const;
    // Brings the packed mappings up to the moves made since the last front-most hit.
    void CatchUpKept() const;
    // The place's packed mapping from its entry (placed), or one that holds every point.
    void Keep(std::uint32_t place, const Entry& entry) const;
    void Unkeep(std::uint32_t begin, std::uint32_t end) const;
    // One past the last place in [begin, end) whose packed mapping may hold the point; `begin`
    // when none does.
    std::uint32_t Candidate(std::uint32_t begin, std::uint32_t end, Vector2 point) const;
    RaycastResult MakeResult(const Entry& entry, const Batch& batch, int depth, Vector2 point) const;
    // The front-most element under the point, or an empty result.
    RaycastResult RaycastFront(Vector2 point);
    void Process(PointerEventData& data, Vector2 position, bool created, bool pressed, bool released, bool touch,
                 int dragThreshold);
    void Press(PointerEventData& data, GameObject* current, bool touch);
    void Release(PointerEventData& data, GameObject* current, bool touch);
    void Drag(PointerEventData& data, int threshold);
    void EnterExit(PointerEventData& data, GameObject* newEnter);

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<Physics2DRaycaster>> raycasters_;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    bool warnedNoEventSystem_ = false;

    // The entries (slots reused after removal) and the draw order, batch by batch, back to front.
    mutable std::vector<Entry> slots_;
    mutable std::vector<std::uint32_t> freeSlots_;
    mutable std::vector<std::uint32_t> order_;
    mutable std::vector<RectMask2D*> masks_;
    mutable std::vector<CanvasGroup*> groups_;
    mutable std::vector<Batch> batches_;
    mutable std::vector<std::uint32_t> front_;  // batch indices, front-most first
    mutable std::vector<Canvas*> gates_;
    // Mask, group and gate places held by removed entries; past a bound a rebuild packs them.
    mutable std::size_t stale_ = 0;
    mutable std::uint64_t seenChanges_ = 0;
    mutable std::uint64_t pass_ = 0;  // counts the reads of the change log
    mutable std::uint64_t builds_ = 0;
    mutable bool dirty_ = true;
    mutable std::vector<Node> nodes_;
    mutable std::vector<std::int32_t> freeNodes_;
    mutable std::unordered_map<const Transform*, std::int32_t> nodeOf_;
    mutable std::vector<Ref<Canvas>> canvasesSeen_;  // live canvases and those drawing a batch, at the build
    // While building: the masks, groups and nested canvases of the path down, one level an object.
    struct Level {
        std::uint32_t masks, groups, gates;
    };
    mutable std::vector<RectMask2D*> maskPath_;
    mutable std::vector<CanvasGroup*> groupPath_;
    mutable std::vector<Canvas*> gatePath_;
    mutable std::vector<Level> levels_;
    struct Pending {
        Transform* t;
        Batch batch;
    };
    mutable std::vector<Pending> nested_;
    mutable int batchNumber_ = 0;
    // Where a collect puts its entries' slots: the draw order in a build, fresh_ for one subtree.
    mutable std::vector<std::uint32_t>* out_ = nullptr;
    mutable std::vector<std::uint32_t> fresh_;
    mutable bool partial_ = false;  // collecting one subtree: a canvas sorting apart fails it
    mutable bool failed_ = false;
    mutable std::vector<const Transform*> path_;
    mutable std::vector<std::int32_t> kids_;
    mutable std::vector<std::uint32_t> resortScratch_;
    // Live entries before each place, counted at a hierarchy version (a hit's depth).
    mutable std::vector<std::uint32_t> liveBefore_;
    mutable std::uint64_t liveAt_ = 0;
    mutable std::vector<Canvas*> roots_;        // live root canvases, in the order they went live
    // The packed mappings, place by place, and what they were brought up to: the draw order
    // (counted by its changes), the move log and the placement epoch.
    mutable std::vector<KeptBlock> kept_;
    mutable std::uint64_t orderChanges_ = 0;
    mutable std::uint64_t keptOrder_ = ~std::uint64_t{0};
    mutable std::uint64_t keptMoves_ = 0;
    mutable std::uint64_t keptEpoch_ = 0;
    struct Moved {
        const Transform* t = nullptr;
        std::uint64_t order = 0;  // orderChanges_ when its places were found
        std::uint32_t begin = 0, end = 0;
    };
    mutable Moved lastMoved_;
    // Reused by the dispatch, so a steady frame makes no allocation.
    struct Pointer {
        int id;
        Vector2 position;
        bool pressed, released, touch;
    };
    std::vector<Pointer> frame_;
    std::vector<int> seen_;
    std::vector<RaycastResult> physicsHits_;
    std::vector<Ref<GameObject>> exited_;
    InputSystem* input_ = nullptr;  // found once
};

}  // namespace engine
