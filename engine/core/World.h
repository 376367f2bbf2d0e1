#pragma once
// The store of every live game object and the lifecycle driver: creation, waking, activation,
// the per-frame passes, cloning and deferred destruction. Main thread only.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- creation
    GameObject* CreateGameObject(std::string name, bool rect, Transform* parent);
    // Scene that new root objects go to; 0 means the active scene.
    void SetBuildScene(int sceneHandle) { buildScene_ = sceneHandle; }
    int buildScene() const { return buildScene_; }
    // True inside a BuildScope: objects created now wake when the outermost scope ends.
    bool building() const { return buildDepth_ > 0; }

    // ---- cloning
    // A copy of a live object and its children in their current state; handles inside the copy
    // point into the copy. The root is named "<name>(Clone)".
    GameObject* Clone(const GameObject& original, Transform* parent, bool worldPositionStays);

    // ---- destruction
    void Destroy(Object* obj, float delaySeconds);
    void DestroyImmediate(Object* obj);
    // Frees everything marked (and due) now: OnDisable, OnDestroy, then the memory.
    void FlushDestroyed(double gameTime);
    // Destroys every object of a scene at once (scene unload).
    void DestroySceneObjects(int sceneHandle);
    void DestroyAll();
    // Moves a root object (and its children) to another scene.
    void MoveToScene(GameObject* root, int sceneHandle);

    // ---- frame passes
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // ---- lifecycle notifications from objects
    void OnComponentAdded(Component* component);
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnEnabledChanged(Behaviour* behaviour);
    void OnHierarchyChanged(GameObject* go, bool wasActiveInHierarchy);

    // ---- queries
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Behaviours in creation order (destroyed ones included until freed).
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    std::vector<GameObject*> RootObjects(int sceneHandle) const;
    // Changes whenever the hierarchy may have changed shape: an object made, destroyed, moved to
    // another parent or sibling place, activated or deactivated, a component added, destroyed,
    // switched on or off. Caches of what the hierarchy holds (draw order, attached bodies)
    // compare it with the value they were built at.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void TouchHierarchy() { ++hierarchyVersion_; }
    // Changes with the shape alone: an object made, destroyed or moved to another parent, a
    // component added or destroyed (not activation, switching on or off, or sibling order), so a
    // cache that follows those by itself keeps the rest.
    static std::uint64_t structureVersion() { return structureVersion_; }
    // What changed, logged so the canvases update their draw order by the change alone.
    enum class Change : std::uint8_t {
        Unknown,     // anything else that changes the shape: readers rebuild
        Reordered,   // the transform's children changed order
        Attached,    // the transform was given a parent (or made without one)
        Detached,    // the transform left its parent
        Components,  // a component of kind `kind` was added to or destroyed on the object
        Destroyed,   // the object and its children are marked destroyed
    };
    struct ChangeNote {
        Change change;
        std::uint8_t kind;             // Components: the component's kind tag
        const Transform* transform;    // may be freed by the time it is read
        ObjectId id;                   // the transform's, to tell whether it still is
    };
    static void TouchStructure() { NoteStructure(Change::Unknown, nullptr); }
    static void NoteStructure(Change change, const Transform* transform, std::uint8_t kind = 0);
    // A transform whose children changed order, logged so the canvases re-sort that parent's
    // elements alone.
    static void NoteReorder(const Transform* parent);
    // The log keeps the latest changes, numbered from 0: those from changesBegin() up to (not
    // including) changesEnd() can be read; a reader that fell behind rebuilds.
    static std::uint64_t changesBegin() { return changesEnd_ > kChangeLog ? changesEnd_ - kChangeLog : 0; }
    static std::uint64_t changesEnd() { return changesEnd_; }
    static const ChangeNote& change(std::uint64_t number) { return changes_[number % kChangeLog]; }

    // Runs a script callback, logging (not propagating) what it throws, as the engine does for
    // every script callback. The callback runs in the owner scope of `where` (when given), so the
    // tweens, delayed calls and listeners it makes belong to that component.
    template <class F>
    static void Guarded(const Component* where, const char* hook, F&& call) {
        base::OwnerScope scope(where ? &static_cast<const Object*>(where)->lifeToken() : nullptr);
        try {
            call();
        } catch (...) {
            ReportFailure(where, hook, std::current_exception());
        }
    }
    static void ReportFailure(const Component* where, const char* hook, std::exception_ptr error);

private:
    friend class BuildScope;
    void BeginBuild();
    void EndBuild();
    void Wake(GameObject* go);
    void Deactivate(GameObject* go);
    // No longer live: OnDisable, then the engine's own hook.
    void GoDark(Component* c);
    void MarkDestroyed(GameObject* go);
    void FreeObject(GameObject* go);
    void FreeComponent(Component* c);
    void Unregister(Behaviour* b);

    // Goes live (and to the start list when it has not started yet).
    void GoLive(Component* c);
    template <class F>
    void RunPass(std::vector<Behaviour*>& list, F&& call);
    void DropDead(const std::vector<Component*>& dead);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    // The behaviours whose type overrides the hook, in creation order; an entry destroyed while a
    // pass runs is nulled and the list compacted after.
    std::vector<Behaviour*> fixedUpdaters_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    // Live behaviours that have not started yet.
    std::vector<Behaviour*> pendingStart_;
    int passDepth_ = 0;
    bool listsDirty_ = false;
    static inline std::uint64_t hierarchyVersion_ = 1;
    static inline std::uint64_t structureVersion_ = 1;
    // A ring with nothing to destroy: objects freed while the program exits still log their changes.
    static constexpr std::size_t kChangeLog = 256;
    static inline std::array<ChangeNote, kChangeLog> changes_{};
    static inline std::uint64_t changesEnd_ = 0;
    static void Log(const ChangeNote& note) {
        changes_[changesEnd_ % kChangeLog] = note;
        ++changesEnd_;
    }
    std::uint64_t nextSequence_ = 1;
    std::vector<GameObject*> pendingWake_;
    std::vector<ObjectId> pendingDestroy_;
    struct Delayed {
        ObjectId id;
        double due;
    };
    std::vector<Delayed> delayedDestroy_;
    int buildDepth_ = 0;
    int buildScene_ = 0;
    bool freeing_ = false;
};

// Brackets a build: objects created in its lifetime are woken together when the outermost scope
// ends, so that a scene or template is whole (references wired) before any Awake runs. Leaving by
// an exception ends the build all the same, and puts back the scene new roots went to.
class BuildScope {
public:
    explicit BuildScope(World& world) : world_(world), previousScene_(world.buildScene()) { world_.BeginBuild(); }
    // New root objects go to that scene until the scope ends.
    BuildScope(World& world, int sceneHandle) : BuildScope(world) { world_.SetBuildScene(sceneHandle); }
    ~BuildScope() {
        world_.EndBuild();
        world_.SetBuildScene(previousScene_);
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    World& world_;
    int previousScene_;
};

}  // namespace engine
