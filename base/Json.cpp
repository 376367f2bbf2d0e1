/*
 * Scans raw text for nesting depth before handing it to the parser, so text that is too deep is
 * refused before any value is built.
 */
#include "base/Json.h"

#include <string>

#include <nlohmann/json.hpp>

namespace base::Json {

std::optional<std::size_t> FindTooDeep(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > maxDepth) return i;
                break;
            case ']':
            case '}':
                // A stray closing bracket must not take the unsigned depth below zero. Bracket
                // kinds are not matched here.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return std::nullopt;
}

void CheckDepth(std::string_view text, std::size_t maxDepth) {
    // The error counts bytes from 1, hence the offset plus one: "[[" with a limit of 1 fails at
    // byte 2.
    if (auto at = FindTooDeep(text, maxDepth))
        throw nlohmann::json::parse_error::create(
            101, *at + 1, "the value nests deeper than " + std::to_string(maxDepth) + " levels", nullptr);
}

nlohmann::json Parse(std::string_view text, std::size_t maxDepth) {
    CheckDepth(text, maxDepth);
    return nlohmann::json::parse(text);
}

}  // namespace base::Json
