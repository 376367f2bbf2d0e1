#pragma once
// Finding components across the loaded scenes (and the kept-objects scene), in creation order.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
inline bool InLoadedScene(const GameObject& go) {
    const SceneData* s = Engine::Current().scenes().Find(go.scene().handle());
    return s && s->loaded;
}
}  // namespace detail

// The first live component of type T on an object active in the hierarchy (any object with
// includeInactive), or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& go : Engine::Current().world().objects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy()) || !detail::InLoadedScene(*go)) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& go : Engine::Current().world().objects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy()) || !detail::InLoadedScene(*go)) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace engine
