#pragma once
// A dictionary that scene data can store: its pairs in insertion order, kept as two lists for
// storage. Lookups are linear: these tables hold a handful of entries (one per language).
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

template <class TKey, class TValue>
class UnitySerializedDictionary {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    virtual ~UnitySerializedDictionary() = default;

    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    const TValue* Find(const TKey& key) const {
        for (const auto& p : pairs_)
            if (p.first == key) return &p.second;
        return nullptr;
    }
    TValue* Find(const TKey& key) {
        for (auto& p : pairs_)
            if (p.first == key) return &p.second;
        return nullptr;
    }
    bool TryGetValue(const TKey& key, TValue& out) const {
        const TValue* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    // The value of a key; std::out_of_range when it is missing (a data error).
    const TValue& at(const TKey& key) const {
        if (const TValue* v = Find(key)) return *v;
        throw std::out_of_range("key not in the dictionary");
    }
    TValue& operator[](const TKey& key) {
        if (TValue* v = Find(key)) return *v;
        pairs_.emplace_back(key, TValue{});
        return pairs_.back().second;
    }
    void Set(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
    bool Remove(const TKey& key) {
        auto n = pairs_.size();
        std::erase_if(pairs_, [&](const auto& p) { return p.first == key; });
        return pairs_.size() != n;
    }
    void Clear() { pairs_.clear(); }
    std::size_t Count() const { return pairs_.size(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }
    // True when some entry has this value.
    bool ContainsValue(const TValue& value) const {
        return std::any_of(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.second == value; });
    }

    // Before storing: the pairs into the two lists, in enumeration order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [k, v] : pairs_) {
            keyData.push_back(k);
            valueData.push_back(v);
        }
    }
    // After loading: the lists back into pairs; a repeated key keeps its later value and the
    // longer list's surplus is ignored.
    void OnAfterDeserialize() {
        pairs_.clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) (*this)[keyData[i]] = valueData[i];
    }

private:
    std::vector<std::pair<TKey, TValue>> pairs_;
};

}  // namespace game
