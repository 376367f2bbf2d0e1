/*
 * Trims, splits, compares, replaces, escapes, pads and changes the case of byte strings. The
 * public functions are thin layers over a few private helpers: Start and End for trimming, SplitBy
 * for splitting, EscapeInto for printable output and MapUtf8 for Unicode case. The helpers that
 * cut text work on views, and a string is allocated only for the result. The only state kept
 * between calls is the locale handle used by the Unicode case functions.
 */
#include "base/StringUtil.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace base::StringUtil {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// The result is a view into text and must not outlive it. Text made up only of chars gives an
// empty view.
std::string_view Start(std::string_view text, std::string_view chars) {
    const auto first = text.find_first_not_of(chars);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view End(std::string_view text, std::string_view chars) {
    const auto last = text.find_last_not_of(chars);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Compares against ASCII ranges only, so the bytes of multi-byte UTF-8 characters are never
// altered.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The separator is a char or a string_view, and length is how far to step past a match; it must be
// above zero or the loop would not advance. For "a,,b" the matches at 1 and 2 give "a", "" and
// then "b" from the final pass.
template <class Separator>
std::vector<std::string> SplitBy(std::string_view text, Separator separator, std::size_t length, SplitOptions options) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find(separator, from);
        // After a trailing separator, from equals text.size(), which substr accepts, so "a," ends
        // with an empty entry.
        const auto part = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (!part.empty() || options == SplitOptions::None) parts.emplace_back(part);
        if (at == std::string_view::npos) break;
        from = at + length;
    }
    return parts;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(End(Start(text, WhiteSpace), WhiteSpace)); }
std::string TrimStart(std::string_view text) { return std::string(Start(text, WhiteSpace)); }
std::string TrimEnd(std::string_view text) { return std::string(End(text, WhiteSpace)); }
// chars is a set, not a prefix or suffix: trimming "xyabx" with "xy" first leaves "abx", then
// "ab".
std::string Trim(std::string_view text, std::string_view chars) { return std::string(End(Start(text, chars), chars)); }
std::string TrimStart(std::string_view text, std::string_view chars) { return std::string(Start(text, chars)); }
std::string TrimEnd(std::string_view text, std::string_view chars) { return std::string(End(text, chars)); }

std::string ToLowerInvariant(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

std::string ToUpperInvariant(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Upper);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test must come first, because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return SplitBy(text, separator, 1, options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    // An empty separator would match at the same position forever in SplitBy, so it is answered
    // here.
    if (separator.empty()) {
        if (text.empty() && options == SplitOptions::RemoveEmptyEntries) return {};
        return {std::string(text)};
    }
    return SplitBy(text, separator, separator.size(), options);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would match without moving start, and the loop would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    // The search runs over the source, never over out. Replacing "aa" by "b" in "aaa" matches at
    // 0, moves start to 2, finds nothing more and appends the last "a", giving "ba".
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

namespace {

// Escapes the characters of `text` into `out` while `out` stays within `budget` bytes, whole
// characters (or escapes) only; the number of bytes of `text` taken.
std::size_t EscapeInto(std::string_view text, std::string& out, std::size_t budget) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t i = 0;
    // Both lambdas do all or nothing: on false neither out nor i has changed, so i still counts
    // exactly the bytes represented in out. An escape needs four output bytes for each input byte.
    auto escape = [&](std::size_t length) {
        if (out.size() + 4 * length > budget) return false;
        for (unsigned char b : text.substr(i, length)) out.append({'\\', 'x', kHex[b >> 4], kHex[b & 0xF]});
        i += length;
        return true;
    };
    auto keep = [&](std::size_t length) {
        if (out.size() + length > budget) return false;
        out.append(text.substr(i, length));
        i += length;
        return true;
    };
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (!(b < 0x20 || b == 0x7F ? escape(1) : keep(1))) break;
            continue;
        }
        // The length the lead byte promises, and the smallest code point that length may carry.
        const std::size_t length = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // Rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it is not taken as a
        // two-byte character.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        bool valid = length > 0 && i + length <= text.size();
        // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3 and 0x07 for
        // 4.
        char32_t cp = b & (0x7F >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            valid = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // UTF-16 surrogates and values past U+10FFFF are not characters in UTF-8, even when their
        // bytes are well formed.
        valid = valid && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!valid) {
            // Only the lead byte is consumed, so decoding restarts at the next one: E2 41 becomes
            // "\xE2A", and the A is kept.
            if (!escape(1)) break;
        } else if (!(cp <= 0x9F ? escape(length) : keep(length))) {  // C1 controls escaped
            break;
        }
    }
    return i;
}

}  // namespace

std::string EscapeControl(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // With npos as the budget the size checks do not stop the loop, so the whole text is taken.
    EscapeInto(text, out, std::string::npos);
    return out;
}

std::string Excerpt(std::string_view text, std::size_t maxLength) {
    std::string out;
    const std::size_t taken = EscapeInto(text, out, maxLength);
    // The count is in source bytes, and the note comes on top of maxLength. For "ab", a newline
    // and "cd" with a limit of 5, the newline's escape would reach 6, so the result is "ab ... (3
    // more bytes)".
    if (taken < text.size()) out += " ... (" + std::to_string(text.size() - taken) + " more bytes)";
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
    // Sizes are unsigned, so the comparison must guard the subtraction, or a longer text would ask
    // for a huge fill.
    std::string out(text.size() < width ? width - text.size() : 0, fill);
    return out.append(text);
}

std::string PadRight(std::string_view text, std::size_t width, char fill) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), fill);
    return out;
}

}  // namespace base::StringUtil

namespace base::StringUtil {

namespace {

// The C.UTF-8 locale carries Unicode's simple case mapping without any culture's rules.
locale_t UnicodeLocale() {
    // Created once on first use and kept for the life of the process. newlocale returns null when
    // the system lacks this locale; the callers test for that.
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

// Decodes each character, passes its code point to map and encodes the answer again. The output
// may differ in length from the input, so reserve is only a first estimate.
template <class Map>
std::string MapUtf8(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool valid = len > 0 && i + static_cast<size_t>(len) <= s.size();
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; valid && k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            // Copies a single byte and retries from the next, so one broken sequence does not
            // swallow the characters after it.
            out += s[i++];
            continue;
        }
        char32_t m = map(cp);
        if (m < 0x80) {
            out += static_cast<char>(m);
        } else if (m < 0x800) {
            // For U+00C9 this gives C3 (0xC0 | 3), then 89 (0x80 | 9).
            out += static_cast<char>(0xC0 | (m >> 6));
            out += static_cast<char>(0x80 | (m & 0x3F));
        } else if (m < 0x10000) {
            out += static_cast<char>(0xE0 | (m >> 12));
            out += static_cast<char>(0x80 | ((m >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (m & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (m >> 18));
            out += static_cast<char>(0x80 | ((m >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((m >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (m & 0x3F));
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

}  // namespace

std::string ToUpperUnicode(std::string_view utf8) {
    locale_t loc = UnicodeLocale();
    return MapUtf8(utf8, [loc](char32_t c) -> char32_t {
        // ASCII is mapped without the locale, so it still works when the locale is null; other
        // characters then stay as they are.
        if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
        return loc ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), loc)) : c;
    });
}

std::string ToLowerUnicode(std::string_view utf8) {
    locale_t loc = UnicodeLocale();
    return MapUtf8(utf8, [loc](char32_t c) -> char32_t {
        if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
        return loc ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), loc)) : c;
    });
}

}  // namespace base::StringUtil
