#pragma once
// Templates: a named builder that makes a fresh object tree each time it is instantiated.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"

namespace engine {

class GameObject;
class Transform;

class Prefab {
public:
    using Builder = std::function<GameObject*()>;
    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::make_shared<const Builder>(std::move(builder))) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return builder_ != nullptr; }
    const Builder& builder() const { return *builder_; }

private:
    std::string name_;
    std::shared_ptr<const Builder> builder_;
};

// A template whose root carries a component of type T.
template <class T>
class PrefabOf : public Prefab {
public:
    PrefabOf() = default;
    explicit PrefabOf(Prefab p) : Prefab(std::move(p)) {}
};

// A fresh copy of the template under a parent, keeping its local placement (at the root of the
// active scene without one). The root is named "<name>(Clone)".
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// At a world position and rotation, under a parent.
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// A copy of a live object in its current state (see World::Clone).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

template <class T>
T* Instantiate(const PrefabOf<T>& prefab, Transform* parent = nullptr);
template <class T>
T* Instantiate(const PrefabOf<T>& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Instantiate(const PrefabOf<T>& prefab, Transform* parent) {
    GameObject* go = Instantiate(static_cast<const Prefab&>(prefab), parent);
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const PrefabOf<T>& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* go = Instantiate(static_cast<const Prefab&>(prefab), position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace engine
