#pragma once
// The two generic singleton bases of the game's components.
#include <string>
#include <tuple>
#include <vector>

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
            // Through the base: a derived class keeps its InitSingleton protected.
            StandaloneSingletonBehaviour* base = made;
            if (!base->initComplete) {
                base->initComplete = true;
                base->InitSingleton();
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

    // The component of type U on `destination` (added when there is none) with the values of
    // `original`'s public fields. C++ cannot list a type's fields, so U names them:
    //   static constexpr auto publicFields = std::tuple{&U::speed, &U::target};
    template <class U>
    static U* CopyComponent(const U& original, GameObject& destination) {
        U* copy = destination.GetComponent<U>();
        if (!copy) copy = destination.AddComponent<U>();
        std::apply([&](auto... field) { ((copy->*field = original.*field), ...); }, U::publicFields);
        return copy;
    }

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
