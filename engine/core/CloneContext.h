#pragma once
// While alive on a thread, handles copied on that thread are remapped from originals to their
// copies (World::Clone sets up the map before copying components).
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(ObjectId from, ObjectId to);
    // A fresh slot for the copy of `from`; the copy's constructor takes it.
    ObjectId Reserve(ObjectId from);
    ObjectId Lookup(ObjectId from) const;

private:
    CloneContext* previous_;
    std::unordered_map<std::uint64_t, ObjectId> map_;
    std::vector<std::pair<ObjectId, ObjectId>> reserved_;
};

}  // namespace engine
