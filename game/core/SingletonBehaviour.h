#pragma once
// The two generic singleton bases of the game's components.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"
#include "game/Prelude.h"

namespace game {

// One registered component of type T: a later one removes itself (the component, not its
// object). Not kept across scene loads by this base. Derived classes that override Awake call
// SingletonBehaviour<T>::Awake() first.
template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static T* instance() { return instance_.value().get(); }

protected:
    void Awake() override {
        Ref<T>& instance = instance_.value();
        if (instance && instance.get() != static_cast<T*>(this)) {
            Object::Destroy(this);
            return;
        }
        instance = static_cast<T*>(this);
    }

private:
    static inline RunStatic<Ref<T>> instance_;
};

// A singleton that makes its own object on first use, named "Singleton_" + its type name, and
// keeps it across scene loads.
template <class T>
class StandaloneSingletonBehaviour : public Behaviour {
public:
    static T* instance() {
        Ref<T>& instance = instance_.value();
        if (!instance) {
            for (T* existing : FindAll()) Object::DestroyImmediate(existing);
            GameObject* go = GameObject::Create("Singleton_" + TypeName(typeid(T)));
            T* made = go->AddComponent<T>();
            instance = made;
            if (!made->initComplete) {
                made->initComplete = true;
                made->InitSingleton();
                Object::DontDestroyOnLoad(go);
            }
        }
        return instance.get();
    }

protected:
    bool initComplete = false;

    void Awake() override {
        if (!instance_.value()) instance_ = static_cast<T*>(this);
        if (!initComplete) {
            Object::DontDestroyOnLoad(gameObject());
            initComplete = true;
            InitSingleton();
        }
    }
    virtual void InitSingleton() = 0;

private:
    static std::vector<T*> FindAll();
    static inline RunStatic<Ref<T>> instance_;
};

}  // namespace game

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace game {
template <class T>
std::vector<T*> StandaloneSingletonBehaviour<T>::FindAll() {
    std::vector<T*> out;
    for (auto* b : engine::Engine::Current().world().behaviours())
        if (auto* t = dynamic_cast<T*>(b); t && !t->IsDestroyed()) out.push_back(t);
    return out;
}
}  // namespace game
