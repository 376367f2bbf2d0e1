#pragma once
// A map of text to text that keeps its keys in insertion order and may be read and written from
// several threads at once. Keys compare exactly (case-sensitive). Configurations hold these maps
// by shared_ptr: whoever set a map keeps seeing the same object.
#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rest::core {

class StringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    StringMap() = default;
    StringMap(std::initializer_list<Entry> entries);
    StringMap(const StringMap& other);
    StringMap& operator=(const StringMap& other);

    // Adds the key or replaces its value; a replaced key keeps its place.
    void Set(std::string key, std::string value);
    // Adds the key only when it is absent; false when it was there already.
    bool TryAdd(std::string key, std::string value);
    std::optional<std::string> TryGet(std::string_view key) const;
    // The value of a present key; KeyNotFoundError otherwise.
    std::string At(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    bool Remove(std::string_view key);
    void Clear();
    std::size_t Count() const;
    bool Empty() const { return Count() == 0; }

    // A snapshot of the entries in insertion order; safe to walk while others write.
    std::vector<Entry> Entries() const;

    friend bool operator==(const StringMap& a, const StringMap& b);

private:
    std::vector<Entry>::iterator Find(std::string_view key);
    std::vector<Entry>::const_iterator Find(std::string_view key) const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace rest::core
