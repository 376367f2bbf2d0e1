#pragma once
// The store of every live game object and the lifecycle driver: creation, waking, activation,
// the per-frame passes, cloning and deferred destruction. Main thread only.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // Objects created between Begin and End are woken together at the outermost End, so that
    // a scene or template is whole (references wired) before any Awake runs.
    void BeginBuild();
    void EndBuild();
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

    // Runs a script callback, logging (not propagating) what it throws, as the engine does for
    // every script callback.
    template <class F>
    static void Guarded(const Component* where, const char* hook, F&& call) {
        try {
            call();
        } catch (...) {
            ReportFailure(where, hook, std::current_exception());
        }
    }
    static void ReportFailure(const Component* where, const char* hook, std::exception_ptr error);

private:
    void Wake(GameObject* go);
    void Deactivate(GameObject* go);
    // No longer live: OnDisable, then the engine's own hook.
    void GoDark(Component* c);
    void MarkDestroyed(GameObject* go);
    void FreeObject(GameObject* go);
    void FreeComponent(Component* c);
    void Unregister(Behaviour* b);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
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

}  // namespace engine
