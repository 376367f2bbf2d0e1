#pragma once
// A map from a key to an ordered list of values: query, header and file parameters of a request
// and the headers of a response. Keys enumerate in the order of their first insertion, values in
// the order they were appended.
//
// Lists the map makes itself (the one-value and the list add) are its own; lists handed in whole
// (the pair add, the multimap add and Set) stay the very objects handed in and are shared with
// the giver, so an append through one holder is seen through the other.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rest/core/Errors.h"

namespace rest::core {

// Accepts every entry; the default check of a multimap.
struct AcceptAnyEntry {
    template <class K, class V>
    static void Check(const K&, const V&) {}
};

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>,
          class EntryCheck = AcceptAnyEntry>
class Multimap {
public:
    using List = std::vector<TValue>;
    using ListPtr = std::shared_ptr<List>;
    using Entry = std::pair<TKey, ListPtr>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    Multimap() = default;
    explicit Multimap(KeyEqual equal, Hash hash = Hash()) : index_(0, std::move(hash), std::move(equal)) {}

    // One value: none is ignored; a present key gets it appended, a new key a list of its own.
    void Add(const TKey& key, std::optional<TValue> value) {
        if (!value) return;
        EntryCheck::Check(key, *value);
        if (auto* list = FindList(key)) {
            list->push_back(std::move(*value));
            return;
        }
        if (!TryAdd(key, std::make_shared<List>(List{std::move(*value)})))
            throw InvalidOperationError("Could not add value to Multimap.");
    }

    // A list of values: an empty list is ignored; a present key gets the elements appended in
    // order, a new key a copy of the list (later changes to `values` do not reach the map).
    void Add(const TKey& key, const List& values) {
        if (values.empty()) return;
        for (const auto& value : values) EntryCheck::Check(key, value);
        if (auto* list = FindList(key)) {
            const List copy = values;  // `values` may be this very list
            list->insert(list->end(), copy.begin(), copy.end());
            return;
        }
        if (!TryAdd(key, std::make_shared<List>(values)))
            throw InvalidOperationError("Could not add values to Multimap.");
    }

    // A pair: always a new key holding that very list (empty included); never extends a key.
    void Add(const Entry& item) {
        RequireList(item.second);
        for (const auto& value : *item.second) EntryCheck::Check(item.first, value);
        if (!TryAdd(item.first, item.second)) throw InvalidOperationError("Could not add values to Multimap.");
    }

    // Every pair of another multimap, in its order, sharing its lists. The first key already
    // present stops the add; the pairs inserted before it stay.
    template <class H2, class E2, class C2>
    void Add(const Multimap<TKey, TValue, H2, E2, C2>& other) {
        const std::vector<Entry> pairs(other.begin(), other.end());  // `other` may be this map
        for (const auto& pair : pairs) Add(pair);
    }

    // The key's own list (not a copy); KeyNotFoundError for a missing key.
    List& At(const TKey& key) { return *Require(key); }
    const List& At(const TKey& key) const { return *Require(key); }
    List& operator[](const TKey& key) { return At(key); }
    const List& operator[](const TKey& key) const { return At(key); }

    // Holds the given list under the key, replacing the key's list or inserting the key.
    void Set(const TKey& key, ListPtr values) {
        RequireList(values);
        for (const auto& value : *values) EntryCheck::Check(key, value);
        if (auto it = index_.find(key); it != index_.end()) {
            entries_[it->second].second = std::move(values);
        } else {
            TryAdd(key, std::move(values));
        }
    }

    bool ContainsKey(const TKey& key) const { return index_.find(key) != index_.end(); }
    // The key's shared list, or null when the key is absent.
    ListPtr TryGetValue(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool Remove(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Count() const { return entries_.size(); }  // keys, not values
    bool IsReadOnly() const { return false; }

    // Copies in key order (plain vectors: clang 14 cannot compile the standard library's key views).
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<ListPtr> Values() const {
        std::vector<ListPtr> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Copies every pair, in enumeration order, into `array` from position `index`.
    void CopyTo(std::span<Entry> array, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) > array.size())
            throw ArgumentError("Index was out of range. Must be non-negative and less than or equal to the size of the collection.", "index");
        if (array.size() - static_cast<std::size_t>(index) < entries_.size())
            throw ArgumentError("Destination array is not long enough to copy all the items in the collection.", "array");
        std::copy(entries_.begin(), entries_.end(), array.begin() + index);
    }

    // Pair lookups of the dictionary interface that this map does not support.
    bool Contains(const Entry&) const { throw NotImplementedError(); }
    bool Remove(const Entry&) { throw NotImplementedError(); }

private:
    static void RequireList(const ListPtr& list) {
        // A key without a list would break every later add under it.
        if (!list) throw MissingArgumentError("value");
    }

    bool TryAdd(const TKey& key, ListPtr list) {
        if (!index_.emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, std::move(list));
        return true;
    }

    List* FindList(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second.get();
    }

    const ListPtr& Require(const TKey& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw KeyNotFoundError("The given key was not present in the dictionary.");
        return entries_[it->second].second;
    }

    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> index_;
};

}  // namespace rest::core
