#pragma once
// JSON from outside the game (packaged files, remote values, server answers) is read through here.
// Nesting is limited: the library copies, compares and writes values by recursing once per level,
// so text nested a hundred thousand levels deep would exhaust the stack long after parsing.
#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace base::Json {

// Deeper than any file, remote value or answer the game reads.
inline constexpr std::size_t kMaxDepth = 64;

// The offset of the bracket that opens level `maxDepth + 1`; none when the text nests no deeper.
// Brackets inside strings do not count; text that is no JSON is left for the parser to refuse.
std::optional<std::size_t> FindTooDeep(std::string_view text, std::size_t maxDepth = kMaxDepth);

// Throws nlohmann::json::parse_error when the text nests deeper than `maxDepth`.
void CheckDepth(std::string_view text, std::size_t maxDepth = kMaxDepth);

// nlohmann::json::parse with the depth limit: nlohmann::json::parse_error for text that is no JSON
// or nests too deep.
nlohmann::json Parse(std::string_view text, std::size_t maxDepth = kMaxDepth);

}  // namespace base::Json
