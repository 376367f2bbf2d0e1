#include "base/StringUtil.h"

#include <algorithm>

namespace base::StringUtil {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string_view Start(std::string_view text, std::string_view chars) {
    const auto first = text.find_first_not_of(chars);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view End(std::string_view text, std::string_view chars) {
    const auto last = text.find_last_not_of(chars);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Separator>
std::vector<std::string> SplitBy(std::string_view text, Separator separator, std::size_t length, SplitOptions options) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find(separator, from);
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
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return SplitBy(text, separator, 1, options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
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
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
    std::string out(text.size() < width ? width - text.size() : 0, fill);
    return out.append(text);
}

std::string PadRight(std::string_view text, std::size_t width, char fill) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), fill);
    return out;
}

}  // namespace base::StringUtil
