/*
 * Splits text at newlines and turns each line from logical into visual order, going from UTF-8 to
 * code points, through FriBidi's analysis, joining, shaping and reordering, and back to UTF-8. The
 * steps work on parallel arrays with one entry per code point, so the length must hold until the
 * last step is done.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <sstream>
#include <vector>

namespace engine::text {

namespace {

std::vector<FriBidiChar> ToUnicode(std::string_view utf8) {
    // A code point takes at least one byte, so the byte count bounds the result; the extra slot
    // keeps the buffer non-empty for empty input.
    std::vector<FriBidiChar> out(utf8.size() + 1);
    FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                   static_cast<FriBidiStrIndex>(utf8.size()), out.data());
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string ToUtf8(const std::vector<FriBidiChar>& text) {
    // At most 4 bytes a character, plus the terminator fribidi writes.
    std::string out(text.size() * 4 + 1, '\0');
    FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                   static_cast<FriBidiStrIndex>(text.size()), out.data());
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string ShapeLine(std::string_view line) {
    std::vector<FriBidiChar> str = ToUnicode(line);
    const auto len = static_cast<FriBidiStrIndex>(str.size());
    if (len == 0) return {};
    std::vector<FriBidiCharType> types(str.size());
    std::vector<FriBidiBracketType> brackets(str.size());
    std::vector<FriBidiLevel> levels(str.size());
    std::vector<FriBidiArabicProp> arabic(str.size());
    fribidi_get_bidi_types(str.data(), len, types.data());
    fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
    // ON leaves the direction to the line's first strong letter; the call below stores the
    // resolved direction in base, which the reordering then needs.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()))
        return std::string(line);
    fribidi_get_joining_types(str.data(), len, arabic.data());
    // Joining depends on a letter's logical neighbours, so it and the shaping must come before the
    // reordering.
    fribidi_join_arabic(types.data(), len, levels.data(), arabic.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), len, arabic.data(), str.data());
    if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, types.data(), len, 0, base, levels.data(),
                              str.data(), nullptr))
        return std::string(line);
    // Shaping may leave zero-width joiners' placeholders; fribidi marks removed characters with
    // FRIBIDI_CHAR_FILL, which must not reach the text.
    std::erase(str, static_cast<FriBidiChar>(FRIBIDI_CHAR_FILL));
    return ToUtf8(str);
}

}  // namespace

std::string ShapeRightToLeft(std::string_view logicalUtf8) {
    // Lines are shaped one by one: the visual order is a property of a line.
    std::string out;
    size_t start = 0;
    while (true) {
        size_t nl = logicalUtf8.find('\n', start);
        // "a\nb" gives the pieces "a" and "b"; a trailing newline gives a last empty piece, so
        // newlines are kept exactly.
        out += ShapeLine(logicalUtf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}

bool HasRightToLeft(std::string_view utf8) {
    for (FriBidiChar c : ToUnicode(utf8))
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(c))) return true;
    return false;
}

}  // namespace engine::text
