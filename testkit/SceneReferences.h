#pragma once
// What a level's scene must have set: one (field name, set) pair per field the level reads, made
// with REF(field) and LIST(field, least) on a level `l`, checked once the level has started.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace testkit {

using ReferenceSet = std::vector<std::pair<const char*, bool>>;

// Adds the rows of one more actor to a level's set.
inline void Append(ReferenceSet& to, const ReferenceSet& more) { to.insert(to.end(), more.begin(), more.end()); }

// A list is set when it has elements and every one of them is there.
template <class T>
bool All(const std::vector<T>& list, std::size_t least = 1) {
    if (list.size() < least) return false;
    for (const T& e : list)
        if (!e) return false;
    return true;
}

using ReferenceCheck = ReferenceSet (*)();

// Levels 1, 2, ... in the order of `checks`: `open(level)` opens one and lets it start, then every
// field its check names must be set.
template <class Open>
void ExpectScenesSetTheirReferences(std::initializer_list<ReferenceCheck> checks, Open open) {
    int level = 0;
    for (const ReferenceCheck check : checks) {
        ++level;
        SCOPED_TRACE(level);
        open(level);
        for (const auto& [field, set] : check()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace testkit

#define REF(field) {#field, static_cast<bool>(l.field)}
#define LIST(field, least) {#field, testkit::All(l.field, least)}
