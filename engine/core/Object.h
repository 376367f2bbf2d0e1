#pragma once
// Every engine object (game objects and components) has a slot in one process-wide table.
// Ref<T> is a weak handle (slot + generation) that reads as null once the object is gone.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/LifeToken.h"

namespace engine {

struct ObjectId {
    std::uint32_t slot = 0;  // 0 is never used: a default id is null
    std::uint32_t generation = 0;
    auto operator<=>(const ObjectId&) const = default;
    explicit operator bool() const { return slot != 0; }
};

class Object;

// Thrown when a script dereferences a missing or destroyed object; the frame loop logs it and
// goes on with the next callback, as the scripts' engine did.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
Object* LookUp(ObjectId id);
// While an object tree is cloned, handles copied inside it are remapped to the copies.
ObjectId RemapOnCopy(ObjectId id);
[[noreturn]] void ThrowMissing(const char* typeName);
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    // Marked for destruction (freed at the end of the frame).
    bool IsDestroyed() const { return destroyed_; }
    // Alive until the object is freed; listeners, tasks and tweens bound to it end then.
    const base::LifeToken& lifeToken() const { return token_; }

    // Destroys an object at the end of this frame, or after a delay in seconds of game time.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // Destroys now; only for code outside any iteration (tests, tools).
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

protected:
    Object();

private:
    friend class World;
    friend class ObjectTable;
    ObjectId id_;
    int instanceId_ = 0;
    bool destroyed_ = false;
    base::LifeSource life_;
    base::LifeToken token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : id_(detail::RemapOnCopy(o.id())) {}  // NOLINT
    Ref(const Ref& o) : id_(detail::RemapOnCopy(o.id_)) {}
    Ref& operator=(const Ref& o) {
        id_ = detail::RemapOnCopy(o.id_);
        return *this;
    }
    Ref(Ref&& o) noexcept : id_(detail::RemapOnCopy(o.id_)) {}
    Ref& operator=(Ref&& o) noexcept {
        id_ = detail::RemapOnCopy(o.id_);
        return *this;
    }
    Ref& operator=(T* p) {
        id_ = p ? static_cast<const Object*>(p)->id() : ObjectId{};
        return *this;
    }

    // The object, or null once it is destroyed (or was never set).
    T* get() const { return static_cast<T*>(detail::LookUp(id_)); }
    T* operator->() const {
        T* p = get();
        if (!p) detail::ThrowMissing(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like the scripts' object references

    ObjectId id() const { return id_; }
    // Same target (both null counts as the same).
    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    ObjectId id_;
};

// Downcast of a handle (null when the object is not a T).
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
