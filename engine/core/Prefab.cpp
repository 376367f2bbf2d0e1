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
    world.SetBuildScene(parent ? parent->gameObject()->scene().handle()
                               : (previous ? previous : Engine::Current().scenes().EnsureActiveScene()));
    world.BeginBuild();
    GameObject* root = nullptr;
    try {
        {
            // A template is editor data: what its builder binds belongs to nobody who called it.
            base::OwnerScope editorData{base::OwnerScope::NoOwner{}};
            root = prefab.builder()();
        }
        if (!root) throw std::logic_error("Template '" + prefab.name() + "' built nothing");
        root->SetName(prefab.name() + "(Clone)");
        if (parent) root->transform()->SetParent(parent, false);
    } catch (...) {
        world.EndBuild();
        world.SetBuildScene(previous);
        if (root) Object::Destroy(root);
        throw;
    }
    world.EndBuild();
    world.SetBuildScene(previous);
    return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent); }

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    // Placed before anything wakes, so Awake sees the final placement.
    World& world = Engine::Current().world();
    world.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = Build(prefab, parent);
        root->transform()->SetPosition(position);
        root->transform()->SetRotation(rotation);
    } catch (...) {
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return Engine::Current().world().Clone(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    World& world = Engine::Current().world();
    world.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = world.Clone(original, parent, false);
        root->transform()->SetPosition(position);
        root->transform()->SetRotation(rotation);
    } catch (...) {
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return root;
}

}  // namespace engine
