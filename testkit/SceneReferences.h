#pragma once
// What a level's scene must have set: one (field name, set) pair per field the level reads, made
// with REF(field) and LIST(field, least) on a level `l`, checked once the level has started.
#include <cstddef>
#include <utility>
#include <vector>

namespace testkit {

using ReferenceSet = std::vector<std::pair<const char*, bool>>;

// A list is set when it has elements and every one of them is there.
template <class T>
bool All(const std::vector<T>& list, std::size_t least = 1) {
    if (list.size() < least) return false;
    for (const T& e : list)
        if (!e) return false;
    return true;
}

}  // namespace testkit

#define REF(field) {#field, static_cast<bool>(l.field)}
#define LIST(field, least) {#field, testkit::All(l.field, least)}
