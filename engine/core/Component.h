#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Collider2D;
class Collision2D;
class GameObject;
class Transform;

// The per-frame and contact hooks a component type overrides; the frame loop and the physics
// call only those (an image or a collider has no Update worth calling).
enum class Hook : unsigned {
    FixedUpdate = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    TriggerEnter = 1u << 3,
    TriggerStay = 1u << 4,
    TriggerExit = 1u << 5,
    CollisionEnter = 1u << 6,
    CollisionStay = 1u << 7,
    CollisionExit = 1u << 8,
};

// A part of a game object. Components are created only through GameObject::AddComponent and
// owned by their object. A component type that is copy-constructible can be cloned with its
// object (Instantiate of a live object); its Ref fields then point into the clone.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Awake ran, the object is active in the hierarchy and (for behaviours) it is enabled.
    bool isLive() const { return live_; }
    // Whether this component's type overrides the hook (see Hook).
    bool Overrides(Hook hook) const { return (hooks_ & static_cast<unsigned>(hook)) != 0; }
    // A tag a layer above gives its component types when they are made (the canvases tag their
    // graphics, masks, groups and canvases), so what an object holds is read without a cast.
    std::uint8_t kindTag() const { return kindTag_; }

protected:
    Component();
    Component(const Component&);

    // Engine components keep their registrations (physics bodies, canvas elements, sounds) in
    // these, not in the script hooks, so a script class that derives from one and overrides
    // OnEnable or OnDestroy cannot break them. Called right after the component goes live,
    // right after it stops being live, and after OnDestroy.
    virtual void EngineActivated() {}
    virtual void EngineDeactivated() {}
    virtual void EngineDestroyed() {}
    void SetKindTag(std::uint8_t tag) { kindTag_ = tag; }

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    unsigned hooks_ = 0;
    std::uint8_t kindTag_ = 0;
    bool awoken_ = false;
    bool live_ = false;
};

}  // namespace engine

// The lookups above are defined with GameObject; every user of a component gets them.
#include "engine/core/GameObject.h"
