#include "rest/core/StringMap.h"

#include <algorithm>

#include "rest/core/Errors.h"

namespace rest::core {

StringMap::StringMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

StringMap::StringMap(const StringMap& other) : entries_(other.Entries()) {}

StringMap& StringMap::operator=(const StringMap& other) {
    if (this != &other) {
        auto copy = other.Entries();
        std::lock_guard lock(mutex_);
        entries_ = std::move(copy);
    }
    return *this;
}

std::vector<StringMap::Entry>::iterator StringMap::Find(std::string_view key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
}

std::vector<StringMap::Entry>::const_iterator StringMap::Find(std::string_view key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
}

void StringMap::Set(std::string key, std::string value) {
    std::lock_guard lock(mutex_);
    if (auto it = Find(key); it != entries_.end()) {
        it->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

bool StringMap::TryAdd(std::string key, std::string value) {
    std::lock_guard lock(mutex_);
    if (Find(key) != entries_.end()) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
}

std::optional<std::string> StringMap::TryGet(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (auto it = Find(key); it != entries_.end()) return it->second;
    return std::nullopt;
}

std::string StringMap::At(std::string_view key) const {
    if (auto value = TryGet(key)) return *value;
    throw KeyNotFoundError("The given key '" + std::string(key) + "' was not present in the dictionary.");
}

bool StringMap::ContainsKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return Find(key) != entries_.end();
}

bool StringMap::Remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = Find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void StringMap::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::size_t StringMap::Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::vector<StringMap::Entry> StringMap::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool operator==(const StringMap& a, const StringMap& b) {
    if (&a == &b) return true;
    return a.Entries() == b.Entries();
}

}  // namespace rest::core
