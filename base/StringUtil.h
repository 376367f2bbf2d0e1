#pragma once
// The string helpers the game's code leans on. Ordinal and ASCII only: no locale ever changes a
// result. Texts are UTF-8; multi-byte characters pass through untouched.
#include <string>
#include <string_view>
#include <vector>

namespace base::StringUtil {

// White space is ASCII: space, \t, \n, \v, \f, \r.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Trims any of the given characters instead.
std::string Trim(std::string_view text, std::string_view chars);
std::string TrimStart(std::string_view text, std::string_view chars);
std::string TrimEnd(std::string_view text, std::string_view chars);

std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);
// Unicode simple case mapping of UTF-8 text, culture-independent (letters beyond ASCII too:
// é → É, я → Я). Invalid UTF-8 bytes pass through unchanged.
std::string ToUpperUnicode(std::string_view utf8);
std::string ToLowerUnicode(std::string_view utf8);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

enum class SplitOptions { None, RemoveEmptyEntries };
// Keeps empty entries unless told otherwise: "a,,b" -> {"a", "", "b"}; "" -> {""}.
// An empty separator text yields the whole text as one entry.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

template <class Range>
std::string Join(std::string_view separator, const Range& parts) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) out += separator;
        out += std::string_view(part);
        first = false;
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);

// Every occurrence, left to right, without rescanning replaced text; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Outside text made safe to print: control characters (C0, DEL and C1) and bytes that are not
// UTF-8 become "\xNN" escapes, one per byte, so a log or a terminal never acts on them. Printable
// UTF-8 passes through.
std::string EscapeControl(std::string_view text);
// Outside text for a log line: escaped as above and cut, at a whole character or escape, to at
// most `maxLength` bytes, with " ... (N more bytes)" saying how much of the text was left out.
inline constexpr std::size_t kExcerptLength = 300;
std::string Excerpt(std::string_view text, std::size_t maxLength = kExcerptLength);

// Pads to `width` characters (bytes); longer texts are returned unchanged.
std::string PadLeft(std::string_view text, std::size_t width, char fill = ' ');
std::string PadRight(std::string_view text, std::size_t width, char fill = ' ');

}  // namespace base::StringUtil
