/*
 * Makes, reads and writes 16-byte identifiers. Reading trims and unwraps the text, then turns
 * pairs of hex digits into bytes in text order; writing walks the same order, so ToString output
 * parses back to an equal value. Parse is TryParse with a throw in place of the empty result.
 */
#include "base/Guid.h"

#include <random>
#include <stdexcept>

namespace base {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit; TryParse relies on the negative value
// to refuse the text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsGuidSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The digit table alone decides the case. Sixteen bytes give 32 digits plus 4 hyphens, hence 36.
std::string Text(const Guid::Bytes& bytes, const char* digits) {
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace

Guid Guid::NewGuid() {
    // One device per thread, so concurrent calls share no generator and need no lock.
    static thread_local std::random_device device;
    Bytes bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t r = device();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    while (!text.empty() && IsGuidSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsGuidSpace(text.back())) text.remove_suffix(1);
    // Brackets must match and enclose exactly 36 characters, so 32 bare digits in braces are
    // refused.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        text = text.substr(1, 36);
    const bool hyphens = text.size() == 36;
    // With the length fixed at 36 or 32, the unchecked text[at++] reads below cannot run past the
    // end.
    if (!hyphens && text.size() != 32) return std::nullopt;

    Bytes bytes;
    std::size_t at = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10) && text[at++] != '-') return std::nullopt;
        const int high = HexValue(text[at++]);
        const int low = HexValue(text[at++]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text)) return *guid;
    throw std::invalid_argument("not a GUID: " + std::string(text));
}

std::string Guid::ToString() const { return Text(bytes_, "0123456789abcdef"); }
std::string Guid::ToUpperString() const { return Text(bytes_, "0123456789ABCDEF"); }

}  // namespace base
