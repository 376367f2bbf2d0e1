/*
 * Turns templates and live objects into new object trees. Templates go through Build, which runs
 * the builder inside a BuildScope, then names and parents the root; live objects go to
 * World::Clone. The overloads that take a placement open a BuildScope of their own around this, so
 * it is still open when position and rotation are set.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

namespace {
GameObject* Build(const Prefab& prefab, Transform* parent) {
    if (!prefab) throw std::invalid_argument("Instantiate of an empty template");
    World& world = Engine::Current().world();
    int previous = world.buildScene();
    GameObject* root = nullptr;
    try {
        // The parent's scene wins, then a scene already being built (nonzero handle), then the
        // active one.
        BuildScope build(world, parent ? parent->gameObject()->scene().handle()
                                       : (previous ? previous : Engine::Current().scenes().EnsureActiveScene()));
        {
            // A template is editor data: what its builder binds belongs to nobody who called it.
            base::OwnerScope editorData{base::OwnerScope::NoOwner{}};
            root = prefab.builder()();
        }
        if (!root) throw std::logic_error("Template '" + prefab.name() + "' built nothing");
        root->SetName(prefab.name() + "(Clone)");
        // False keeps the local placement the builder gave the root, now relative to the parent.
        if (parent) root->transform()->SetParent(parent, false);
    } catch (...) {
        // A root that was built before the failure is marked for destruction, and the caller still
        // gets the exception.
        if (root) Object::Destroy(root);
        throw;
    }
    return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent); }

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    // Placed before anything wakes, so Awake sees the final placement.
    BuildScope build(Engine::Current().world());
    GameObject* root = Build(prefab, parent);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return Engine::Current().world().Clone(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    World& world = Engine::Current().world();
    // Keeps the copy from waking until it has been placed.
    BuildScope build(world);
    GameObject* root = world.Clone(original, parent, false);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    return root;
}

}  // namespace engine
