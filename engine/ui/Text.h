#pragma once
// A text field on the canvas. The text is kept as written, rich-text tags included; plainText()
// gives what is read on screen.
//
// Rich text (when richText is on): <size=N>, <size=N%>, <size=+N>/<size=-N> and </size> change
// the size of what follows; <link="id">…</link> marks a link; <sprite=N> or <sprite name="x">
// is an inline picture; <b>, <i>, <u>, <s>, <color=…>, <alpha=…>, <mark=…>, <font=…>,
// <material=…>, <align=…>, <sup>, <sub>, <nobr>, <lowercase>, <uppercase>, <voffset=…>,
// <cspace=…> and their closing tags are recognised and take no room; <br> breaks the line. Any
// other '<' is a plain character.
//
// Layout model (for finding what lies under a point, not for drawing): monospaced. A character
// is half its size wide (an ideograph, kana or hangul syllable its full size) and its size high;
// an inline sprite is a square of its size. Lines break at '\n' and <br>, and, with word
// wrapping, before a word that would cross the rectangle's
// width (a word longer than the width breaks between characters; spaces stay at the end of the
// line they follow). A line is as high as its largest character times lineSpacing. The
// block of lines and each line sit in the rectangle as the alignment says.
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyle style, FontStyle flag) {
    return (static_cast<int>(style) & static_cast<int>(flag)) != 0;
}

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// The rich-text tags of text that the text field recognises, each as written ("<color=#F00>",
// "</b>"), in order; a '<' that starts no recognised tag is not one.
std::vector<std::string> RichTextTags(const std::string& text);

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Font& font() const { return font_; }
    void SetFont(Font font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool richText = true;
    bool wordWrapping = true;
    float lineSpacing = 1.0f;

    // The text without its tags (inline sprites leave nothing).
    std::string plainText() const;
    // The text in runs of one look, for drawing: the size, the colour (a <color> tag's in place of
    // the text's own, its alpha times the text's; an <alpha> tag's times that), bold and italic
    // (the style or <b>/<i>). A line break and an inline sprite are runs of their own, no text.
    struct Span {
        std::string text;
        float size = 0.0f;
        Color color;
        bool bold = false;
        bool italic = false;
        bool newline = false;
        bool sprite = false;
    };
    std::vector<Span> Spans() const;
    // The ids of the link tags, in order of appearance.
    std::vector<std::string> linkIds() const;

    struct CharacterBox {
        Rect rect;              // in the rectangle's local space
        std::string character;  // UTF-8; empty for an inline sprite
        int link = -1;          // index into linkIds(), -1 outside links
        bool sprite = false;
    };
    std::vector<CharacterBox> LayoutCharacters() const;

    // The index of the link whose characters lie under the screen point, or -1. `camera` is the
    // camera of the text's canvas (null for an overlay).
    int FindLinkAt(Vector2 screenPoint, const Camera* camera) const;
    // The id of that link, or empty.
    std::string FindLinkIdAt(Vector2 screenPoint, const Camera* camera) const;

private:
    std::string text_;
    Font font_;
    float fontSize_ = 36.0f;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
