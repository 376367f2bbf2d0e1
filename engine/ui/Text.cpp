/*
 * Reads rich text into glyphs and turns those into plain text, styled spans or placed character
 * boxes. ReadTag recognises one tag, and Parse keeps the open styles on stacks and stamps them on
 * each glyph it adds. The Text methods parse again on each call, so they follow the current text
 * and font size without a cache to refresh. Link hits go through the layout: a screen point
 * becomes a local point, the box containing it gives a link index, and that index selects the id.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Ideographs, kana and hangul syllables are drawn a full square wide.
bool Wide(const std::string& ch) {
    // The ranges tested below start at U+3000, which takes at least three bytes in UTF-8.
    if (ch.size() < 3) return false;
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
    // Joins the payload bits of the UTF-8 bytes: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = 0x4E2D,
    // which is in the second range and so wide.
    char32_t c = ch.size() == 3 ? ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F)
                                : ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x2FFFF);
}

// One drawn unit with its style already resolved: a UTF-8 character, a sprite or a line break.
// Sprites and breaks leave `ch` empty.
struct Glyph {
    std::string ch;
    float size = 0.0f;
    std::optional<Color> color;  // a colour tag's, in place of the text's own
    float alpha = 1.0f;          // an alpha tag's
    bool bold = false;
    bool italic = false;
    // Index into Parsed::links, or -1 outside a link.
    int link = -1;
    bool sprite = false;
    bool space = false;
    bool newline = false;
    // An estimate without font metrics: at size 20 a Latin letter or a space takes 10, an
    // ideograph or a sprite 20.
    float width() const { return sprite || Wide(ch) ? size : size * 0.5f; }
};

// `links` has one entry per opening link tag in text order, so the same id used twice takes two
// indices.
struct Parsed {
    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
};

// Names outside this list leave their '<' as ordinary text. Names in it that Parse has no branch
// for are removed from the text without any effect.
constexpr std::array<std::string_view, 22> kTags = {
    "b",    "i",        "u",     "s",   "color", "size",  "sprite",    "link",      "alpha",   "mark",   "font",
    "material", "align", "sup", "sub",   "br",    "nobr",      "lowercase", "uppercase", "voffset", "cspace", "style"};

// Removes one matching pair of quotes; the size test keeps a lone quote from being taken as both
// ends.
std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

// A size value relative to the base and current sizes; the current size when unreadable.
float ParseSize(std::string v, float base, float current) {
    v = Unquote(v);
    if (v.empty()) return current;
    // With base 20 and current size 30, "+5" gives 35, "50%" gives 10 and "1.5em" gives 30. The
    // sign makes only plain numbers relative to the current size; percent and em go by the base.
    bool relative = v[0] == '+' || v[0] == '-';
    char* end = nullptr;
    float n = std::strtof(v.c_str(), &end);
    // No digits were read, so the surrounding size stays in force.
    if (end == v.c_str()) return current;
    std::string_view unit(end);
    if (unit == "%") return base * n / 100.0f;
    if (unit == "em") return base * n;
    return relative ? current + n : n;
}

// "#RGB", "#RRGGBB", "#RRGGBBAA" or one of the names rich text knows; false otherwise.
bool ParseColor(std::string v, Color& out) {
    v = Unquote(v);
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
    // Doubles each digit of the short form: "#f80" becomes "#ff8800".
    if (v.size() == 4 && v[0] == '#') v = {'#', v[1], v[1], v[2], v[2], v[3], v[3]};
    if (Color::TryParseHtmlString(v, out)) return true;
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"black", Color::black()},         {"white", Color::white()},
        {"red", Color::red()},             {"green", Color::green()},
        {"blue", Color::blue()},           {"yellow", Color::yellow()},
        {"orange", {1.0f, 0.5f, 0.0f}},    {"purple", {0.63f, 0.13f, 0.94f}},
        {"grey", Color::gray()},           {"gray", Color::gray()},
        {"lightblue", {0.68f, 0.85f, 0.9f}}};
    for (const auto& [name, color] : kNames)
        if (v == name) {
            out = color;
            return true;
        }
    return false;
}

// "#AA": an alpha byte in hex.
bool ParseAlpha(std::string v, float& out) {
    Color c;
    v = Unquote(v);
    // Borrows the colour parser by putting the byte behind white: "#80" becomes "#ffffff80", an
    // alpha of 128/255, about 0.5.
    if (v.size() != 3 || !Color::TryParseHtmlString("#ffffff" + v.substr(1), c)) return false;
    out = c.a;
    return true;
}

// The sequence length comes from the lead byte's high bits. A stray continuation byte counts as
// one, so Parse always moves forward on malformed text.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// A recognised tag starting at s[at] == '<', or nothing when that '<' is a plain character.
struct Tag {
    std::string name;  // lower-cased
    std::string value;
    bool closing = false;
    size_t end = 0;  // one past '>'
};

std::optional<Tag> ReadTag(const std::string& s, size_t at) {
    // The body runs to the next '>' whatever lies between. In "a < b <b>" the first '<' gets the
    // body " b <b", whose name is empty, so it stays a plain character.
    size_t close = s.find('>', at + 1);
    if (close == std::string::npos) return std::nullopt;
    std::string body = s.substr(at + 1, close - at - 1);
    Tag tag;
    tag.closing = !body.empty() && body[0] == '/';
    if (tag.closing) body.erase(0, 1);
    // The name stops at '=' or a space, and the value is all that follows the first '=' after it:
    // "color=#f00" gives "#f00", and so does "color =#f00".
    size_t nameEnd = body.find_first_of("= ");
    tag.name = body.substr(0, nameEnd);
    std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(kTags.begin(), kTags.end(), tag.name) == kTags.end()) return std::nullopt;
    if (nameEnd != std::string::npos) {
        size_t eq = body.find('=', nameEnd);
        if (eq != std::string::npos) tag.value = body.substr(eq + 1);
    }
    tag.end = close + 1;
    return tag;
}

// Walks the string once, either applying a tag to the style state or adding a glyph. With `rich`
// false, tags are kept as ordinary characters, while line feeds still become breaks.
Parsed Parse(const std::string& s, bool rich, float fontSize) {
    Parsed out;
    // The first size and the first alpha are never popped, so back() is valid even after closing
    // tags that match nothing.
    std::vector<float> sizes{fontSize};
    std::vector<Color> colors;
    std::vector<float> alphas{1.0f};
    int bold = 0, italic = 0;
    std::vector<int> links;
    // Stamps the styles open right now on the glyph, so later tags cannot alter glyphs already
    // added.
    auto current = [&](Glyph g) {
        g.size = sizes.back();
        if (!colors.empty()) g.color = colors.back();
        g.alpha = alphas.back();
        g.bold = bold > 0;
        g.italic = italic > 0;
        g.link = links.empty() ? -1 : links.back();
        out.glyphs.push_back(std::move(g));
    };
    size_t i = 0;
    while (i < s.size()) {
        if (rich && s[i] == '<') {
            if (auto tag = ReadTag(s, i)) {
                const std::string& name = tag->name;
                if (name == "size") {
                    if (tag->closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else {
                        // An unreadable size pushes the current one again, so that its closing tag
                        // has its own entry to remove.
                        sizes.push_back(ParseSize(tag->value, fontSize, sizes.back()));
                    }
                } else if (name == "color") {
                    Color c;
                    if (tag->closing) {
                        if (!colors.empty()) colors.pop_back();
                    } else if (ParseColor(tag->value, c)) {
                        colors.push_back(c);
                    }
                } else if (name == "alpha") {
                    float a = 1.0f;
                    if (tag->closing) {
                        if (alphas.size() > 1) alphas.pop_back();
                    } else if (ParseAlpha(tag->value, a)) {
                        alphas.push_back(a);
                    }
                } else if (name == "b") {
                    // Counts nesting, so in "<b><b>x</b>y</b>" the y is still bold; the floor at 0
                    // keeps a stray closing tag from cancelling a later opening one.
                    bold = tag->closing ? std::max(0, bold - 1) : bold + 1;
                } else if (name == "i") {
                    italic = tag->closing ? std::max(0, italic - 1) : italic + 1;
                } else if (name == "link") {
                    if (tag->closing) {
                        if (!links.empty()) links.pop_back();
                    } else {
                        out.links.push_back(Unquote(tag->value));
                        // The innermost open link owns the glyphs, and closing it gives the outer
                        // link its place back.
                        links.push_back(static_cast<int>(out.links.size()) - 1);
                    }
                } else if (name == "sprite" && !tag->closing) {
                    Glyph g;
                    // Sized like a character by `current`, but with no text, so a sprite takes
                    // room in the layout and adds nothing to the plain text.
                    g.sprite = true;
                    current(std::move(g));
                } else if (name == "br" && !tag->closing) {
                    Glyph g;
                    g.newline = true;
                    current(std::move(g));
                }
                // Skips the whole tag, including one whose value could not be read.
                i = tag->end;
                continue;
            }
        }
        Glyph g;
        if (s[i] == '\n') {
            g.newline = true;
            ++i;
        } else {
            // The limit keeps a character cut off at the end of the string from carrying the index
            // past it.
            size_t len = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
            g.ch = s.substr(i, len);
            g.space = g.ch == " " || g.ch == "\t";
            i += len;
        }
        current(std::move(g));
    }
    return out;
}

}  // namespace

// Returns recognised tags as written, brackets included and in order, whether or not a text would
// have rich text switched on.
std::vector<std::string> RichTextTags(const std::string& text) {
    std::vector<std::string> tags;
    for (size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
        if (auto tag = ReadTag(text, i)) {
            tags.push_back(text.substr(i, tag->end - i));
            // Stops on the '>' because the loop searches from the next position; a tag that
            // follows directly is still found.
            i = tag->end - 1;
        }
    }
    return tags;
}

std::string Text::plainText() const {
    std::string out;
    for (const Glyph& g : Parse(text_, richText, fontSize_).glyphs) out += g.newline ? std::string("\n") : g.ch;
    return out;
}

// Groups neighbouring glyphs of the same look into runs. Links are not compared, so a link's edge
// alone does not start a new span.
std::vector<Text::Span> Text::Spans() const {
    std::vector<Span> out;
    const bool bold = HasStyle(fontStyle_, FontStyle::Bold), italic = HasStyle(fontStyle_, FontStyle::Italic);
    for (const Glyph& g : Parse(text_, richText, fontSize_).glyphs) {
        // Alphas multiply: a text at 0.5, a colour tag at 0.5 and an alpha tag at 0.5 give 0.125.
        Color c = g.color ? g.color->WithAlpha(g.color->a * color().a) : color();
        c.a *= g.alpha;
        Span look{{}, g.size, c, bold || g.bold, italic || g.italic, g.newline, g.sprite};
        // Breaks and sprites stand alone, so neither they nor the glyph after them join an
        // existing span.
        bool joins = !out.empty() && !look.newline && !look.sprite && !out.back().newline && !out.back().sprite &&
                     out.back().size == look.size && out.back().color == look.color && out.back().bold == look.bold &&
                     out.back().italic == look.italic;
        if (!joins) out.push_back(std::move(look));
        // After a push the last span is the new one with empty text, so this one line serves both
        // cases.
        out.back().text += g.ch;
    }
    return out;
}

std::vector<std::string> Text::linkIds() const { return Parse(text_, richText, fontSize_).links; }

// Breaks the glyphs into lines first, then measures the lines and places them by the alignment.
// Boxes are in the rectangle's local space and in reading order; line breaks get none, so a box
// index is not a glyph index.
std::vector<Text::CharacterBox> Text::LayoutCharacters() const {
    const Parsed parsed = Parse(text_, richText, fontSize_);
    const std::vector<Glyph>& glyphs = parsed.glyphs;
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    // A rectangle without width would put each glyph on its own line, so wrapping is off for it.
    const bool wrap = wordWrapping && r.width > 0.0f;

    // Starting with one line keeps lines.back() valid, and gives an empty text the height of one
    // line.
    std::vector<std::vector<size_t>> lines(1);
    float lineW = 0.0f;
    auto newLine = [&] {
        lines.emplace_back();
        lineW = 0.0f;
    };
    // Whether the current line holds more than spaces. Without this test a word too long for an
    // indented line would leave a line of only spaces behind.
    auto hasInk = [&] {
        return std::any_of(lines.back().begin(), lines.back().end(), [&](size_t k) { return !glyphs[k].space; });
    };
    for (size_t i = 0; i < glyphs.size();) {
        const Glyph& g = glyphs[i];
        if (g.newline) {
            newLine();
            ++i;
            continue;
        }
        if (g.space) {
            // Spaces never start a new line, so they may hang over the right edge; they still
            // count towards the line's width.
            lines.back().push_back(i);
            lineW += g.width();
            ++i;
            continue;
        }
        size_t end = i;
        float wordW = 0.0f;
        while (end < glyphs.size() && !glyphs[end].space && !glyphs[end].newline) wordW += glyphs[end++].width();
        // Moves the whole word down when it does not fit: with 70 of 100 used, a word 40 wide
        // starts a new line.
        if (wrap && lineW + wordW > r.width && hasInk()) newLine();
        for (size_t k = i; k < end; ++k) {
            // A word wider than a line is split between glyphs. The test for an empty line lets a
            // glyph wider than the rectangle stand alone rather than produce blank lines.
            if (wrap && lineW + glyphs[k].width() > r.width && !lines.back().empty()) newLine();
            lines.back().push_back(k);
            lineW += glyphs[k].width();
        }
        i = end;
    }

    std::vector<float> heights;
    float total = 0.0f;
    for (const auto& line : lines) {
        float h = 0.0f;
        // The tallest glyph sets the line's height; a blank line has none and takes the text's
        // font size.
        for (size_t k : line) h = std::max(h, glyphs[k].size);
        if (line.empty()) h = fontSize_;
        heights.push_back(h * lineSpacing);
        total += heights.back();
    }
    const int a = static_cast<int>(alignment_);
    // Relies on the alignment values running row by row in threes: 5 gives row 1 and column 2,
    // middle right.
    const int row = a / 3, column = a % 3;  // 0 upper/left, 1 middle/centre, 2 lower/right
    // y grows upwards, so this is the top edge of the first line: a block 60 high centred on 0
    // starts at 30.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total / 2.0f : r.yMin() + total;

    std::vector<CharacterBox> boxes;
    for (size_t l = 0; l < lines.size(); ++l) {
        float width = 0.0f;
        // Trailing spaces are included, so they shift centred and right-aligned lines to the left.
        for (size_t k : lines[l]) width += glyphs[k].width();
        float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - width / 2.0f : r.xMax() - width;
        for (size_t k : lines[l]) {
            const Glyph& g = glyphs[k];
            // The rectangle is given by its lower corner, hence the height taken off `top`. Each
            // box is as tall as its line, so a small character can be hit over the full line
            // height.
            boxes.push_back({Rect(x, top - heights[l], g.width(), heights[l]), g.ch, g.link, g.sprite});
            x += g.width();
        }
        top -= heights[l];
    }
    return boxes;
}

// Layout boxes and the converted point share the rectangle's local space, so they compare
// directly. A missing rectangle fails the conversion and gives -1, as does a point on no link.
int Text::FindLinkAt(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local)) return -1;
    for (const CharacterBox& box : LayoutCharacters())
        if (box.link >= 0 && box.rect.Contains(local)) return box.link;
    return -1;
}

std::string Text::FindLinkIdAt(Vector2 screenPoint, const Camera* camera) const {
    int index = FindLinkAt(screenPoint, camera);
    if (index < 0) return {};
    auto ids = linkIds();
    // In range because linkIds() parses the same text with the same settings as the layout that
    // gave the index.
    return ids[static_cast<size_t>(index)];
}

}  // namespace engine
