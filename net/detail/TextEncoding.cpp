/*
 * Converts text between UTF-8 in memory and bytes in a named charset. Both directions look the
 * name up first, then pass through single code points: decoding reads them from the bytes and
 * writes UTF-8, encoding reads them from UTF-8 and writes the charset's bytes. The two treat bad
 * input differently: decoding puts U+FFFD in its place and carries on, while encoding throws.
 * Well-formed UTF-8 that stays UTF-8 is checked and copied whole.
 */
#include "net/detail/TextEncoding.h"

#include <cstdint>
#include <stdexcept>

#include "base/StringUtil.h"

namespace net::detail {
namespace {

// Utf16 is kept apart from Utf16Be because only it lets a byte-order mark choose the byte order
// when decoding.
enum class Encoding { Utf8, Utf16, Utf16Le, Utf16Be, Latin1, Ascii };

// The name must match in full once lowered: blanks or quotes around it make it unknown.
std::optional<Encoding> Lookup(std::string_view name) {
    std::string n = base::StringUtil::ToLowerInvariant(name);
    if (n == "utf-8" || n == "utf8") return Encoding::Utf8;
    if (n == "utf-16") return Encoding::Utf16;
    if (n == "utf-16le") return Encoding::Utf16Le;
    if (n == "utf-16be") return Encoding::Utf16Be;
    if (n == "iso-8859-1" || n == "latin1" || n == "iso_8859-1" || n == "l1") return Encoding::Latin1;
    if (n == "us-ascii" || n == "ascii") return Encoding::Ascii;
    return std::nullopt;
}

constexpr char32_t kReplacement = 0xFFFD;

// Does not check its input: callers must pass no surrogate and nothing above 0x10FFFF. U+20AC
// takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The next code point of UTF-8 text, or none for a malformed sequence (then `i` moves past one byte).
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& i) {
    // Needs i < s.size(). Each path moves i forward by at least one byte, which is what ends the
    // callers' loops.
    auto b0 = static_cast<std::uint8_t>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this sequence length; anything lower was written longer
    // than necessary.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) without a lead byte ends here, as does 0xF8 and
        // above.
        ++i;
        return std::nullopt;
    }
    // A sequence cut off by the end of the text fails before its missing bytes are read. Only the
    // lead byte is skipped, so a final E2 82 counts as two malformed bytes.
    if (i + length > s.size()) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k < length; ++k) {
        auto b = static_cast<std::uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 yields 0, below 0x80), values past the end of Unicode and
    // surrogates, so every code point returned can go to AppendUtf8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += length;
    return cp;
}

// Well-formed UTF-8 (the usual body) decodes and encodes to itself.
bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // ASCII bytes are stepped over here, with the same outcome as in NextUtf8 but without the
        // call.
        if (static_cast<std::uint8_t>(s[i]) < 0x80) {
            ++i;
        } else if (!NextUtf8(s, i)) {
            return false;
        }
    }
    return true;
}

std::string DecodeUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        auto cp = NextUtf8(bytes, i);
        // One U+FFFD stands for each skipped byte: E2 82 41 becomes two of them and then "A". A
        // replacement takes three bytes, so the result can outgrow the reservation.
        AppendUtf8(out, cp ? *cp : kReplacement);
    }
    return out;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Reads the two bytes at i; the caller makes sure that i + 1 is within the text.
    auto unit = [&](std::size_t i) -> char32_t {
        auto a = static_cast<std::uint8_t>(bytes[i]);
        auto b = static_cast<std::uint8_t>(bytes[i + 1]);
        return bigEndian ? char32_t((a << 8) | b) : char32_t((b << 8) | a);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        // A high surrogate is paired only when a whole second unit follows.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra step of 2
                // skips the low half.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // An unpaired surrogate is replaced alone and the unit after it is read afresh: D83D 0041
        // gives U+FFFD and "A".
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
    }
    // An odd number of bytes leaves half a unit at the end, which becomes one U+FFFD.
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

// substr stops at the end of the text, so text shorter than the prefix compares unequal instead of
// throwing.
bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomUtf16Be = "\xFE\xFF";
constexpr std::string_view kBomUtf16Le = "\xFF\xFE";

}  // namespace

bool IsSupportedCharset(std::string_view charset) { return Lookup(charset).has_value(); }

std::string DecodeText(std::string_view bytes, std::optional<std::string_view> charset) {
    // An unknown charset name is treated like a missing one, so decoding never fails because of
    // the name.
    std::optional<Encoding> encoding = charset ? Lookup(*charset) : std::nullopt;
    if (!encoding) {
        if (StartsWith(bytes, kBomUtf8)) return DecodeUtf8(bytes.substr(3));
        if (StartsWith(bytes, kBomUtf16Be)) return DecodeUtf16(bytes.substr(2), true);
        if (StartsWith(bytes, kBomUtf16Le)) return DecodeUtf16(bytes.substr(2), false);
        return DecodeUtf8(bytes);
    }
    switch (*encoding) {
        case Encoding::Utf8:
            return DecodeUtf8(StartsWith(bytes, kBomUtf8) ? bytes.substr(3) : bytes);
        case Encoding::Utf16:
            if (StartsWith(bytes, kBomUtf16Le)) return DecodeUtf16(bytes.substr(2), false);
            return DecodeUtf16(StartsWith(bytes, kBomUtf16Be) ? bytes.substr(2) : bytes, true);
        case Encoding::Utf16Le:
            // Only the mark of this byte order is dropped. The opposite one, FE FF, is decoded as
            // ordinary text and yields U+FFFE.
            return DecodeUtf16(StartsWith(bytes, kBomUtf16Le) ? bytes.substr(2) : bytes, false);
        case Encoding::Utf16Be:
            return DecodeUtf16(StartsWith(bytes, kBomUtf16Be) ? bytes.substr(2) : bytes, true);
        case Encoding::Latin1: {
            std::string out;
            // Each byte is its own code point: E9 becomes U+00E9, written as C3 A9. A signed char
            // would turn it into a huge value.
            for (unsigned char c : bytes) AppendUtf8(out, c);
            return out;
        }
        case Encoding::Ascii: {
            std::string out;
            for (unsigned char c : bytes) AppendUtf8(out, c < 0x80 ? c : kReplacement);
            return out;
        }
    }
    return DecodeUtf8(bytes);
}

std::string EncodeText(std::string_view utf8, std::string_view charset) {
    auto encoding = Lookup(charset);
    if (!encoding) throw std::invalid_argument("The charset '" + std::string(charset) + "' is not supported.");
    if (*encoding == Encoding::Utf8) {
        if (!IsValidUtf8(utf8)) throw std::invalid_argument("The text is not valid UTF-8.");
        return std::string(utf8);
    }
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto cp = NextUtf8(utf8, i);
        // Throwing drops what was encoded so far; the caller never gets part of a text.
        if (!cp) throw std::invalid_argument("The text is not valid UTF-8.");
        switch (*encoding) {
            case Encoding::Utf8:
                AppendUtf8(out, *cp);
                break;
            case Encoding::Utf16:
            case Encoding::Utf16Be:
            case Encoding::Utf16Le: {
                // Plain utf-16 is written big-endian, which is also what DecodeText assumes when
                // it finds no mark.
                bool be = *encoding != Encoding::Utf16Le;
                auto put = [&](char32_t u) {
                    char hi = static_cast<char>((u >> 8) & 0xFF), lo = static_cast<char>(u & 0xFF);
                    out += be ? hi : lo;
                    out += be ? lo : hi;
                };
                if (*cp >= 0x10000) {
                    // The reverse of the pairing in DecodeUtf16: U+1F600 leaves 0xF600, split into
                    // D83D and DE00.
                    char32_t v = *cp - 0x10000;
                    put(0xD800 + (v >> 10));
                    put(0xDC00 + (v & 0x3FF));
                } else {
                    // Fits one unit and cannot be a surrogate, since NextUtf8 refuses those.
                    put(*cp);
                }
                break;
            }
            case Encoding::Latin1:
            case Encoding::Ascii: {
                // Both charsets map a byte to the code point of the same number, so the upper
                // limit is the only difference between them.
                char32_t limit = *encoding == Encoding::Latin1 ? 0xFF : 0x7F;
                if (*cp > limit) {
                    throw std::invalid_argument("The text holds a character that " + std::string(charset) +
                                                " cannot represent.");
                }
                out += static_cast<char>(*cp);
                break;
            }
        }
    }
    return out;
}

}  // namespace net::detail
