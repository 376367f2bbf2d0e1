/*
 * Builds game objects, attaches components to them and finds objects by name or tag. Creation,
 * activation changes and scene moves are handed to the World of the running engine, so these calls
 * need one: Engine::Current() throws without it. Components live in components_, which owns them,
 * while transform_ only points at the first entry. The searches walk the world's object list in
 * its order and return objects that are active in the hierarchy, from loaded scenes.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    // The transform is stored directly instead of through AddComponentObject, so the world gets no
    // OnComponentAdded for it and awoken_ is preset here. It takes index 0 of components_.
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->gameObject_ = this;
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return Engine::Current().world().CreateGameObject(std::move(name), false, nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().world().CreateGameObject(std::move(name), false, parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Engine::Current().world().CreateGameObject(std::move(name), true, parent);
}

RectTransform* GameObject::rectTransform() const { return transform_->asRect(); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag flips, because the world is told the old effective state. Under
    // an inactive parent it is false, and stays false whatever activeSelf_ becomes.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    Engine::Current().world().OnActiveChanged(this, was);
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

Component* GameObject::AddComponentObject(std::unique_ptr<Component> component, Component::Cloner cloner,
                                          unsigned hooks) {
    if (IsDestroyed()) throw std::logic_error("AddComponent on a destroyed object '" + name_ + "'");
    // Owner, cloner and hooks are set before OnComponentAdded, so the world is handed a component
    // that already has all three.
    component->gameObject_ = this;
    component->cloner_ = cloner;
    component->hooks_ = hooks;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    Engine::Current().world().OnComponentAdded(raw);
    return raw;
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const {
    // The test includes ancestors: starting below an inactive parent yields nothing, and an
    // inactive child cuts off its whole subtree.
    if (!includeInactive && !activeInHierarchy()) return;
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->children()) child->gameObject()->CollectHierarchy(out, includeInactive);
}

namespace {
bool InLoadedScene(const GameObject& go) {
    const SceneData* s = Engine::Current().scenes().Find(go.scene().handle());
    return s && s->loaded;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    auto& world = Engine::Current().world();
    auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        // "/Root" names a root object itself; "/Root/Child" and "Root/Child" a path below one.
        const std::string_view path = slash == 0 ? name.substr(1) : name;
        // For "/Root/Child/Leaf", path is "Root/Child/Leaf", cut is 4, first is "Root", and
        // "Child/Leaf" is left for the transform's Find. For "/Root", cut is npos, so first is the
        // whole path and the root itself is the answer.
        const auto cut = path.find('/');
        const std::string_view first = path.substr(0, cut);
        for (const auto& go : world.objects()) {
            if (go->IsDestroyed() || go->transform()->parent() || go->name() != first || !InLoadedScene(*go)) continue;
            if (cut == std::string_view::npos) {
                if (go->activeInHierarchy()) return go.get();
                continue;
            }
            // A root that lacks the path, or holds it inactive, does not end the search: a later
            // root of the same name may still match.
            if (Transform* t = go->transform()->Find(path.substr(cut + 1)); t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
        return nullptr;
    }
    for (const auto& go : world.objects())
        if (!go->IsDestroyed() && go->name() == name && go->activeInHierarchy() && InLoadedScene(*go)) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& go : Engine::Current().world().objects())
        if (!go->IsDestroyed() && go->tag() == tag && go->activeInHierarchy() && InLoadedScene(*go)) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& go : Engine::Current().world().objects())
        if (!go->IsDestroyed() && go->tag() == tag && go->activeInHierarchy() && InLoadedScene(*go))
            out.push_back(go.get());
    return out;
}

GameObject* detail::ParentObject(const GameObject* go) {
    Transform* parent = go->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    // A component stands for the object it sits on; an Object that is neither kind is ignored.
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    Transform* root = go->transform()->root();
    if (root != go->transform())
        base::Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root '" +
                           root->gameObject()->name() + "'");
    Engine& e = Engine::Current();
    e.world().MoveToScene(root->gameObject(), e.scenes().dontDestroyHandle());
}

}  // namespace engine
