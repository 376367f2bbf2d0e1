#pragma once
// Splits a fuzz input into parts: a few leading bytes as small numbers, the rest as texts cut at a
// separator byte, so one input can drive several arguments of a parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte (0 when none is left).
    std::uint8_t Byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // Text up to the next '\x1F' (unit separator), or all that is left.
    std::string_view Text() {
        const auto at = rest_.find('\x1F');
        std::string_view part = rest_.substr(0, at);
        rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + 1);
        return part;
    }
    std::string_view Rest() const { return rest_; }
    bool Empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// A broken promise of the code under test: abort, so libFuzzer keeps the input.
inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace fuzz
