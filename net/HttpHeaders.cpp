/*
 * Stores headers as an ordered list of names, each with its values, and parses and writes media
 * types. Add checks the name, then which collection it belongs to, then the values, and only then
 * stores through Append, which checks nothing itself. Lookups are linear scans that ignore letter
 * case. The typed accessors for Content-Type and Content-Length read the stored text anew on each
 * call, so they also cope with values that were stored without validation.
 */
#include "net/HttpHeaders.h"

#include <array>

#include "base/StringUtil.h"
#include "net/HttpErrors.h"
#include "net/detail/HttpSyntax.h"

namespace net {
namespace {

// This table decides which collection accepts a name. A new entry with another first letter also
// needs that letter in the quick test of IsContentHeaderName, or it would never match.
constexpr std::array<std::string_view, 11> kContentHeaders = {
    "Allow",         "Content-Disposition", "Content-Encoding", "Content-Language", "Content-Length", "Content-Location",
    "Content-MD5",   "Content-Range",       "Content-Type",     "Expires",          "Last-Modified"};

// The limit of 18 digits keeps any accepted number below the 64-bit maximum, which has 19, so
// ContentLength can convert it without overflow. Signs and inner spaces are refused.
bool AllDigits(std::string_view text) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

bool IsContentHeaderName(std::string_view name) {
    // Every one of them starts with A, C, E or L: most other names are told apart by that alone.
    if (name.empty()) return false;
    // Setting bit 0x20 lower-cases an ASCII letter: 'C' (0x43) becomes 'c' (0x63).
    const char first = static_cast<char>(name.front() | 0x20);
    if (first != 'a' && first != 'c' && first != 'e' && first != 'l') return false;
    for (auto known : kContentHeaders) {
        if (base::StringUtil::EqualsIgnoreCase(known, name)) return true;
    }
    return false;
}

// ---- MediaTypeHeaderValue

std::optional<MediaTypeHeaderValue> MediaTypeHeaderValue::TryParse(std::string_view text) {
    text = detail::TrimOws(text);
    auto semicolon = text.find(';');
    // Without a semicolon the position is npos, and substr then takes the whole text.
    std::string_view type = detail::TrimOws(text.substr(0, semicolon));
    auto slash = type.find('/');
    // Only the first slash splits the type. A second one, as in text/plain/x, lands in the subtype
    // and fails the token test.
    if (slash == std::string_view::npos || !detail::IsToken(type.substr(0, slash)) ||
        !detail::IsToken(type.substr(slash + 1))) {
        return std::nullopt;
    }
    MediaTypeHeaderValue result{std::string(type)};
    std::string_view rest = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
    while (!rest.empty()) {
        rest = detail::TrimOws(rest);
        if (rest.empty()) break;
        // Drops the separator left by the previous parameter and tolerates empty ones:
        // "text/plain;; charset=utf-8" yields one parameter.
        if (rest.front() == ';') {
            rest.remove_prefix(1);
            continue;
        }
        // The search may run past the next semicolon. In "text/plain; a; b=c" the name becomes "a;
        // b", which is no token, so a parameter without '=' is refused.
        auto eq = rest.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        std::string_view name = detail::TrimOws(rest.substr(0, eq));
        if (!detail::IsToken(name)) return std::nullopt;
        rest.remove_prefix(eq + 1);
        rest = detail::TrimOws(rest);
        std::string_view value;
        if (!rest.empty() && rest.front() == '"') {
            std::size_t i = 1;
            for (; i < rest.size() && rest[i] != '"'; ++i) {
                // Skips the escaped character, so an escaped quote does not end the string. After
                // a trailing backslash the index can pass the end, which is why the test below
                // uses >= and not ==.
                if (rest[i] == '\\') ++i;
            }
            if (i >= rest.size()) return std::nullopt;
            // The quotes stay in the value, so ToString can write it back unchanged; GetParameter
            // takes them off.
            value = rest.substr(0, i + 1);
            rest.remove_prefix(i + 1);
            rest = detail::TrimOws(rest);
            // After the closing quote only a semicolon or the end may follow: "a"b is refused.
            if (!rest.empty() && rest.front() != ';') return std::nullopt;
        } else {
            auto end = rest.find(';');
            value = detail::TrimOws(rest.substr(0, end));
            if (!detail::IsToken(value)) return std::nullopt;
            // Leaves the semicolon in place for the top of the loop to drop.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
        }
        result.parameters.push_back({std::string(name), std::string(value)});
    }
    return result;
}

MediaTypeHeaderValue MediaTypeHeaderValue::Parse(std::string_view text) {
    auto value = TryParse(text);
    if (!value) throw HeaderFormatError("The media type '" + std::string(text) + "' is malformed.");
    return std::move(*value);
}

std::optional<std::string> MediaTypeHeaderValue::GetParameter(std::string_view name) const {
    for (const auto& p : parameters) {
        // With duplicate parameters the first one counts, and SetParameter replaces that same one.
        if (base::StringUtil::EqualsIgnoreCase(p.name, name)) return detail::Unquote(p.value);
    }
    return std::nullopt;
}

void MediaTypeHeaderValue::SetParameter(std::string_view name, std::string_view value) {
    if (!detail::IsToken(name)) throw HeaderFormatError("The parameter name '" + std::string(name) + "' is not a token.");
    if (!detail::IsSafeFieldValue(value)) throw HeaderFormatError("A parameter value cannot hold CR, LF or NUL.");
    for (auto& p : parameters) {
        if (base::StringUtil::EqualsIgnoreCase(p.name, name)) {
            p.value = detail::QuoteIfNeeded(value);
            return;
        }
    }
    parameters.push_back({std::string(name), detail::QuoteIfNeeded(value)});
}

std::string MediaTypeHeaderValue::ToString() const {
    std::string text = mediaType;
    for (const auto& p : parameters) {
        text += "; ";
        text += p.name;
        text += '=';
        text += p.value;
    }
    return text;
}

// ---- HttpHeaders

bool HttpHeaders::Belongs(std::string_view name) const {
    // Compares two truths: a body header name must meet a body collection, any other name must
    // not. Request and response collections accept the same names.
    return IsContentHeaderName(name) == (kind_ == Kind::Content);
}

// The pointer leads into entries_ and is good only until an entry is added or removed.
HttpHeaders::Entry* HttpHeaders::Find(std::string_view name) {
    for (auto& e : entries_) {
        if (base::StringUtil::EqualsIgnoreCase(e.name, name)) return &e;
    }
    return nullptr;
}

const HttpHeaders::Entry* HttpHeaders::Find(std::string_view name) const {
    for (const auto& e : entries_) {
        if (base::StringUtil::EqualsIgnoreCase(e.name, name)) return &e;
    }
    return nullptr;
}

// Callers must have checked name and value. Adding X-A and then x-a leaves one entry, spelled X-A,
// with two values.
void HttpHeaders::Append(std::string_view name, std::string value) {
    if (auto* e = Find(name)) {
        e->values.push_back(std::move(value));
    } else {
        entries_.push_back({std::string(name), {std::move(value)}});
    }
}

void HttpHeaders::CheckValue(std::string_view name, std::string_view value) const {
    if (!detail::IsSafeFieldValue(value)) {
        throw HeaderFormatError("The value of header '" + std::string(name) + "' holds CR, LF or NUL.");
    }
    if (base::StringUtil::EqualsIgnoreCase(name, "Content-Type") && !MediaTypeHeaderValue::TryParse(value)) {
        throw HeaderFormatError("The Content-Type value '" + std::string(value) + "' is malformed.");
    }
    if (base::StringUtil::EqualsIgnoreCase(name, "Content-Length") && !AllDigits(detail::TrimOws(value))) {
        throw HeaderFormatError("The Content-Length value '" + std::string(value) + "' is malformed.");
    }
}

// Wrapping the value in a vector selects the other overload, so a single value passes the same
// checks.
void HttpHeaders::Add(std::string_view name, std::string_view value) { Add(name, std::vector<std::string>{std::string(value)}); }

void HttpHeaders::Add(std::string_view name, const std::vector<std::string>& values) {
    // Tested apart from the token rule because an empty name has its own exception type.
    if (name.empty()) throw std::invalid_argument("The header name cannot be empty.");
    if (!detail::IsToken(name)) throw HeaderFormatError("The header name '" + std::string(name) + "' is not a token.");
    if (!Belongs(name)) {
        throw MisplacedHeaderError(
            "Misplaced header '" + std::string(name) + "': " +
            (kind_ == Kind::Content ? "only body headers belong to a body."
                                    : "body headers belong to the body (HttpContent), not to the message."));
    }
    // All values are checked before the first is stored, so one bad value leaves the collection
    // unchanged. An empty list stores nothing, not even the name.
    for (const auto& v : values) CheckValue(name, v);
    for (const auto& v : values) Append(name, v);
}

// A Content-Type that does not parse is accepted here, and ContentType then returns none for it.
bool HttpHeaders::TryAddWithoutValidation(std::string_view name, std::string_view value) {
    if (!detail::IsToken(name) || !Belongs(name) || !detail::IsSafeFieldValue(value)) return false;
    Append(name, std::string(value));
    return true;
}

bool HttpHeaders::Remove(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (base::StringUtil::EqualsIgnoreCase(it->name, name)) {
            // One erase is enough because Append keeps all values of a name in one entry. It
            // invalidates pointers obtained earlier from TryGetValues.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

const std::vector<std::string>* HttpHeaders::TryGetValues(std::string_view name) const {
    const auto* e = Find(name);
    return e ? &e->values : nullptr;
}

std::optional<std::string> HttpHeaders::GetJoined(std::string_view name, std::string_view separator) const {
    const auto* values = TryGetValues(name);
    if (!values) return std::nullopt;
    return base::StringUtil::Join(separator, *values);
}

// ---- HttpContentHeaders

std::optional<MediaTypeHeaderValue> HttpContentHeaders::ContentType() const {
    const auto* values = TryGetValues("Content-Type");
    if (!values || values->empty()) return std::nullopt;
    return MediaTypeHeaderValue::TryParse(values->front());
}

void HttpContentHeaders::SetContentType(const std::optional<MediaTypeHeaderValue>& value) {
    // Add would append to the existing values, and ContentType would go on reading the old first
    // one. The new entry goes to the end of the order.
    Remove("Content-Type");
    if (value) Add("Content-Type", value->ToString());
}

std::optional<std::int64_t> HttpContentHeaders::ContentLength() const {
    const auto* values = TryGetValues("Content-Length");
    if (!values || values->empty()) return std::nullopt;
    auto text = detail::TrimOws(values->front());
    // Checked again because text stored without validation may be anything: "12a" gives none here,
    // where stoll alone would read 12.
    if (!AllDigits(text)) return std::nullopt;
    return std::stoll(std::string(text));
}

void HttpContentHeaders::SetContentLength(std::optional<std::int64_t> value) {
    Remove("Content-Length");
    // A negative number makes Add throw HeaderFormatError, since '-' is no digit; so does one of
    // more than 18 digits.
    if (value) Add("Content-Length", std::to_string(*value));
}

}  // namespace net
