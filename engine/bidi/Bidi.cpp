#include "engine/bidi/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <vector>

namespace engine::text {

namespace {

std::vector<FriBidiChar> ToUnicode(std::string_view utf8) {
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
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()))
        return std::string(line);
    fribidi_get_joining_types(str.data(), len, arabic.data());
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

// The direction a shaped line was laid out in: the shaping took it from the first strong letter,
// which a right-to-left line shows at its right end. (A left-to-right line ending in Arabic looks
// the same; the right-to-left reading is the likelier one for such a text.)
FriBidiParType VisualDirection(const std::vector<FriBidiChar>& str) {
    for (auto it = str.rbegin(); it != str.rend(); ++it) {
        const FriBidiCharType type = fribidi_get_bidi_type(*it);
        if (FRIBIDI_IS_STRONG(type)) return FRIBIDI_IS_RTL(type) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    }
    return FRIBIDI_PAR_LTR;
}

// The order the characters of str take when str is reordered as one line of the direction base:
// out[i] is the position in str of the character that goes i-th. Reordering is its own inverse
// for a line of one direction, so this takes a visual line back to logical order as well.
std::vector<std::size_t> ReorderMap(const std::vector<FriBidiChar>& str, FriBidiParType base) {
    const auto len = static_cast<FriBidiStrIndex>(str.size());
    std::vector<FriBidiStrIndex> map(str.size());
    std::iota(map.begin(), map.end(), 0);
    std::vector<std::size_t> out(map.begin(), map.end());
    if (len == 0) return out;
    std::vector<FriBidiCharType> types(str.size());
    std::vector<FriBidiBracketType> brackets(str.size());
    std::vector<FriBidiLevel> levels(str.size());
    fribidi_get_bidi_types(str.data(), len, types.data());
    fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data())) return out;
    if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, types.data(), len, 0, base, levels.data(),
                              nullptr, map.data()))
        return out;
    std::copy(map.begin(), map.end(), out.begin());
    return out;
}

// The plain letter (or two, for a lam-alef ligature) behind an Arabic presentation form.
std::u32string Unshaped(FriBidiChar c) {
    // Presentation forms B: each letter's isolated, final, initial and medial forms in a row
    // (letters that join only on one side have the first two).
    struct Letter {
        char32_t base;
        int forms;
    };
    static constexpr Letter kLetters[] = {
        {0x0621, 1}, {0x0622, 2}, {0x0623, 2}, {0x0624, 2}, {0x0625, 2}, {0x0626, 4}, {0x0627, 2}, {0x0628, 4},
        {0x0629, 2}, {0x062A, 4}, {0x062B, 4}, {0x062C, 4}, {0x062D, 4}, {0x062E, 4}, {0x062F, 2}, {0x0630, 2},
        {0x0631, 2}, {0x0632, 2}, {0x0633, 4}, {0x0634, 4}, {0x0635, 4}, {0x0636, 4}, {0x0637, 4}, {0x0638, 4},
        {0x0639, 4}, {0x063A, 4}, {0x0641, 4}, {0x0642, 4}, {0x0643, 4}, {0x0644, 4}, {0x0645, 4}, {0x0646, 4},
        {0x0647, 4}, {0x0648, 2}, {0x0649, 2}, {0x064A, 4},
    };
    if (c >= 0xFEF5 && c <= 0xFEFC) {
        static constexpr char32_t kAlefs[] = {0x0622, 0x0623, 0x0625, 0x0627};
        return {U'\u0644', kAlefs[(c - 0xFEF5) / 2]};
    }
    if (c >= 0xFE80 && c < 0xFEF5) {
        char32_t at = 0xFE80;
        for (const Letter& l : kLetters) {
            if (c < at + static_cast<char32_t>(l.forms)) return {l.base};
            at += static_cast<char32_t>(l.forms);
        }
    }
    return {static_cast<char32_t>(c)};
}

}  // namespace

std::string LogicalFromVisual(std::string_view visualUtf8) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t nl = visualUtf8.find('\n', start);
        std::string_view line = visualUtf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        const std::vector<FriBidiChar> str = ToUnicode(line);
        if (VisualDirection(str) == FRIBIDI_PAR_RTL) {
            std::vector<FriBidiChar> logical;
            for (std::size_t i : ReorderMap(str, FRIBIDI_PAR_RTL))
                for (char32_t c : Unshaped(str[i])) logical.push_back(c);
            out += ToUtf8(logical);
        } else {
            std::vector<FriBidiChar> plain;
            for (FriBidiChar c : str)
                for (char32_t u : Unshaped(c)) plain.push_back(u);
            // A left-to-right line keeps its order; Arabic runs inside it are read backwards.
            std::vector<FriBidiChar> logical;
            for (std::size_t i : ReorderMap(plain, FRIBIDI_PAR_LTR)) logical.push_back(plain[i]);
            out += ToUtf8(logical);
        }
        if (nl == std::string_view::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}

std::vector<std::vector<std::size_t>> WrapVisualLine(std::string_view visualUtf8, float width,
                                                     const std::function<float(const std::vector<std::size_t>&)>& measure) {
    const std::vector<FriBidiChar> str = ToUnicode(visualUtf8);
    const FriBidiParType base = VisualDirection(str);
    const std::vector<std::size_t> logical = ReorderMap(str, base);
    auto space = [&](std::size_t at) { return str[logical[at]] == ' ' || str[logical[at]] == 0x3000; };
    // Greedy in logical order: words are added while the line, spaces between included, fits.
    std::vector<std::vector<std::size_t>> lines;
    std::vector<std::size_t> line;
    for (std::size_t i = 0; i < logical.size();) {
        std::size_t end = i;
        while (end < logical.size() && space(end)) ++end;
        while (end < logical.size() && !space(end)) ++end;
        std::vector<std::size_t> tried = line;
        for (std::size_t k = i; k < end; ++k) tried.push_back(logical[k]);
        const bool hasWord = std::any_of(line.begin(), line.end(), [&](std::size_t p) { return str[p] != ' '; });
        if (hasWord && measure(tried) > width + 1e-3f) {
            lines.push_back(std::move(line));
            line.clear();
            while (i < end && space(i)) ++i;
            for (std::size_t k = i; k < end; ++k) line.push_back(logical[k]);
        } else {
            line = std::move(tried);
        }
        i = end;
    }
    lines.push_back(std::move(line));
    // Each line back in visual order, without the spaces that ended it.
    for (auto& l : lines) {
        while (!l.empty() && (str[l.back()] == ' ' || str[l.back()] == 0x3000)) l.pop_back();
        std::vector<FriBidiChar> chars;
        for (std::size_t p : l) chars.push_back(str[p]);
        std::vector<std::size_t> drawn;
        for (std::size_t i : ReorderMap(chars, base)) drawn.push_back(l[i]);
        l = std::move(drawn);
    }
    return lines;
}

std::string ShapeRightToLeft(std::string_view logicalUtf8) {
    // Lines are shaped one by one: the visual order is a property of a line.
    std::string out;
    size_t start = 0;
    while (true) {
        size_t nl = logicalUtf8.find('\n', start);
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
