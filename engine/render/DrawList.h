#pragma once
// What one frame shows: flat pieces in the order they are drawn (back to front), placed in
// screen pixels with the origin at the bottom left, as the engine's screen is. engine/view builds
// it from the scene; a Painter draws it. It knows nothing of objects, canvases or cameras.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::render {

// Maps a piece's own plane onto the screen: p -> origin + p.x * xAxis + p.y * yAxis. An
// orthographic camera keeps every plane's mapping affine, mirrored and turned planes included.
struct Placement {
    Vector2 origin;
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};

    Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    // Screen pixels per unit of the plane (the square root of the area ratio); 0 when the plane
    // is seen edge-on.
    float scale() const;
};

enum class FillKind { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A part of a picture left out, as an image's fill amount shows it. Origins as the image's:
// horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90 corners 0 bottom left,
// 1 top left, 2 top right, 3 bottom right; radial 180 and 360 edges 0 bottom, 1 left (360:
// right), 2 top, 3 right (360: left).
struct Fill {
    FillKind kind = FillKind::None;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;
};

// A rectangle in a colour, showing a named picture or nothing (a plain colour). A picture with
// no file of its own is drawn as a tile in a colour of its name, with the name written on it.
struct Quad {
    Placement placement;
    Rect rect;            // in the plane
    Color color;          // the tint, alpha included
    std::string picture;  // empty: a plain rectangle of the colour
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    Fill fill;
    // Whether a tile may write its name on itself: not where a text of the screen is written on
    // it, which would be lost under the name.
    bool named = true;
};

// A stretch of text of one look; a newline run breaks the line, a sprite run is an inline
// picture as wide as its size.
struct TextRun {
    std::string text;
    float size = 0.0f;  // plane units
    Color color;
    bool bold = false;
    bool italic = false;
    bool newline = false;
    bool sprite = false;
};

// Text laid out in a rectangle of its plane. Alignment 0..8: upper left, upper centre, upper
// right, middle left, ... lower right.
struct TextBlock {
    Placement placement;
    Rect rect;
    std::vector<TextRun> runs;
    int alignment = 0;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

struct DrawItem {
    std::variant<Quad, TextBlock> piece;
    // A screen rectangle outside which nothing of the piece shows (the masks above it).
    std::optional<Rect> clip;
};

// Which of the Chinese, Japanese and Korean glyph forms a text uses for the ideographs it
// shares with the others (text with kana is drawn Japanese whatever this says).
enum class IdeographForms { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

struct DrawList {
    int width = 0;  // the screen, pixels
    int height = 0;
    Color background = Color::black();
    IdeographForms ideographs = IdeographForms::SimplifiedChinese;
    std::vector<DrawItem> items;
};

}  // namespace engine::render
