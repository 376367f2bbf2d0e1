/*
 * Gives every engine object its identity: a slot in one table plus a generation that tells
 * successive users of that slot apart. Constructing an Object claims a slot and destroying it
 * releases the slot, after which older handles read as null. During a clone, the innermost
 * CloneContext maps source ids to reserved ids; the copy constructor then fills the reserved slot,
 * and handles copied meanwhile are redirected through the same map. That is why a handle can point
 * at a copy that has not been constructed yet.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/CloneContext.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If demangling
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// ---- object table

namespace {

class ObjectTable {
public:
    static ObjectTable& Instance() {
        static ObjectTable table;
        return table;
    }

    ObjectId Allocate(Object* object) {
        ObjectId id = Reserve();
        entries_[id.slot].object = object;
        return id;
    }

    // Hands out a slot with no object in it, so Get returns null for the id until Fill. The slot
    // freed last is reused first, with the generation Release left in it.
    ObjectId Reserve() {
        std::uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back({});
        }
        return {slot, entries_[slot].generation};
    }

    bool Fill(ObjectId id, Object* object) {
        if (id.slot == 0 || id.slot >= entries_.size()) return false;
        Entry& e = entries_[id.slot];
        // Refuses an id that was released since, or a slot already taken, so one reservation
        // serves one object.
        if (e.generation != id.generation || e.object) return false;
        e.object = object;
        return true;
    }

    void Release(ObjectId id) {
        if (id.slot == 0 || id.slot >= entries_.size()) return;
        Entry& e = entries_[id.slot];
        // A stale id stops here. Without this check a second release would put the slot in free_
        // twice, and two objects could end up sharing it.
        if (e.generation != id.generation) return;
        e.object = nullptr;
        ++e.generation;
        // After 4294967295 the counter wraps to 0 and is moved on to 1, so a live slot never has
        // generation 0.
        if (e.generation == 0) e.generation = 1;
        free_.push_back(id.slot);
    }

    Object* Get(ObjectId id) const {
        if (id.slot == 0 || id.slot >= entries_.size()) return nullptr;
        const Entry& e = entries_[id.slot];
        return e.generation == id.generation ? e.object : nullptr;
    }

private:
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // The placeholder entry takes slot 0, the null id, so the first real object gets slot 1.
    ObjectTable() { entries_.push_back({}); }
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
};

thread_local CloneContext* g_clone = nullptr;
int g_nextInstanceId = 1;

// Slot in the high half, generation in the low half: slot 3, generation 2 gives 12884901890.
std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.slot} << 32) | id.generation; }

}  // namespace

// ---- clone context

CloneContext::CloneContext() : previous_(g_clone) { g_clone = this; }
CloneContext::~CloneContext() {
    // Contexts nest like a stack, so they must end in reverse order of creation.
    g_clone = previous_;
    // Reserved slots that no copy took (a type that could not be copied) go back.
    for (auto& [from, to] : reserved_)
        if (!ObjectTable::Instance().Get(to)) ObjectTable::Instance().Release(to);
}

void CloneContext::Map(ObjectId from, ObjectId to) { map_[Key(from)] = to; }

ObjectId CloneContext::Reserve(ObjectId from) {
    ObjectId to = ObjectTable::Instance().Reserve();
    map_[Key(from)] = to;
    reserved_.emplace_back(from, to);
    return to;
}

ObjectId CloneContext::Lookup(ObjectId from) const {
    auto it = map_.find(Key(from));
    // An id outside the cloned tree comes back unchanged, so a copy keeps pointing at the same
    // outside object.
    return it == map_.end() ? from : it->second;
}

namespace detail {

Object* LookUp(ObjectId id) { return ObjectTable::Instance().Get(id); }

ObjectId RemapOnCopy(ObjectId id) { return g_clone && id ? g_clone->Lookup(id) : id; }

void ThrowMissing(const char* typeName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
    throw MissingReferenceError(fmt::format("The object of type '{}' is missing or has been destroyed",
                                            status == 0 && name ? name.get() : typeName));
}

}  // namespace detail

// ---- Object

Object::Object() : id_(ObjectTable::Instance().Allocate(this)), instanceId_(g_nextInstanceId++), token_(life_.Token()) {}

Object::Object(const Object& other) : instanceId_(g_nextInstanceId++), token_(life_.Token()) {
    ObjectId mapped = g_clone ? g_clone->Lookup(other.id_) : ObjectId{};
    // An unmapped source comes back as its own id and must not be filled. That case, a copy
    // outside any clone, and a reservation already used all get a new slot.
    if (mapped && mapped != other.id_ && ObjectTable::Instance().Fill(mapped, this)) {
        id_ = mapped;
    } else {
        id_ = ObjectTable::Instance().Allocate(this);
    }
}

Object::~Object() {
    base::OwnerScope::Forget(&token_);
    ObjectTable::Instance().Release(id_);
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    Engine::Current().world().Destroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    Engine::Current().world().DestroyImmediate(obj);
}

}  // namespace engine
