#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;
class RectTransform;

class GameObject final : public Object {
public:
    // A new object at the root of the scene being built, else of the active scene.
    static GameObject* Create(std::string name);
    // A new object under a parent (keeping a local placement of zero), in the parent's scene.
    static GameObject* Create(std::string name, Transform* parent);
    // The same with a RectTransform, for canvas elements.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    // The RectTransform of a canvas element, else null.
    RectTransform* rectTransform() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Marked static by scene data (never moves).
    bool isStatic() const { return static_; }
    void SetStatic(bool value) { static_ = value; }
    Scene scene() const;

    template <class T>
    T* AddComponent();

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First active object with this name in the loaded scenes; "a/b" walks down from a root "a".
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, bool rect);
    Component* AddComponentObject(std::unique_ptr<Component> component, Component::Cloner cloner, unsigned hooks);
    // This object and its descendants, depth first, parents before children.
    void CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    int sceneHandle_ = 0;
    bool pendingWake_ = false;  // made in a build that has not ended yet
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {

// A hook counts as overridden unless &T::hook is Behaviour's own (a hook declared private or
// reached ambiguously counts as overridden too).
#define ENGINE_HOOK_BIT(T, hook, name, ...)                                                                \
    (requires { requires std::is_same_v<decltype(&T::name), void (Behaviour::*)(__VA_ARGS__)>; } \
         ? 0u                                                                                      \
         : static_cast<unsigned>(Hook::hook))

template <class T>
constexpr unsigned HooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0u;
    } else {
        return ENGINE_HOOK_BIT(T, FixedUpdate, FixedUpdate) | ENGINE_HOOK_BIT(T, Update, Update) |
               ENGINE_HOOK_BIT(T, LateUpdate, LateUpdate) |
               ENGINE_HOOK_BIT(T, TriggerEnter, OnTriggerEnter2D, Collider2D&) |
               ENGINE_HOOK_BIT(T, TriggerStay, OnTriggerStay2D, Collider2D&) |
               ENGINE_HOOK_BIT(T, TriggerExit, OnTriggerExit2D, Collider2D&) |
               ENGINE_HOOK_BIT(T, CollisionEnter, OnCollisionEnter2D, Collision2D&) |
               ENGINE_HOOK_BIT(T, CollisionStay, OnCollisionStay2D, Collision2D&) |
               ENGINE_HOOK_BIT(T, CollisionExit, OnCollisionExit2D, Collision2D&);
    }
}
#undef ENGINE_HOOK_BIT

template <class T>
std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto component = std::make_unique<T>();
    T* raw = component.get();
    AddComponentObject(std::move(component), &detail::CloneAs<T>, detail::HooksOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    CollectHierarchy(all, includeInactive);
    for (GameObject* go : all)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    CollectHierarchy(all, includeInactive);
    std::vector<T*> out;
    for (GameObject* go : all)
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    return out;
}

// ---- Component forwarding

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

namespace detail {
// The object of a transform's parent, or null (Transform is not complete in every includer).
GameObject* ParentObject(const GameObject* go);
}  // namespace detail

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = detail::ParentObject(go)) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
