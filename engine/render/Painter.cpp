/*
 * Paints a DrawList through an SDL renderer: quads with pictures, fills and flips, and blocks of
 * wrapped text. Paint sets up the frame, then sends each item to PaintQuad or PaintText under its
 * own clip. Shapes live in a plane with y up; a Placement takes them to the screen, and a Viewport
 * takes the screen to target pixels with y down. Quads and text both end in DrawRect or DrawFan.
 * Picture and text textures are cached across frames, and the frame counter decides when a text
 * texture is dropped. Paint neither flushes nor presents, so that is left to the caller.
 */
#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/bidi/Bidi.h"

namespace engine::render {

// The square root of the area factor, so uneven axes give their geometric mean: axes (2, 0) and
// (0, 3) give about 2.45. The absolute value keeps a mirrored placement, whose determinant is
// negative, from breaking the root.
float Placement::scale() const { return std::sqrt(std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x)); }

Viewport Viewport::Fit(int screenWidth, int screenHeight, int targetWidth, int targetHeight) {
    Viewport v;
    if (screenWidth <= 0 || screenHeight <= 0) return v;
    // The smaller ratio makes the whole screen fit, and the rest is split evenly on both sides. A
    // 1920 x 1080 screen on a 1280 x 1024 target gets scale 0.667 and offset (0, 152).
    v.scale = std::min(static_cast<float>(targetWidth) / static_cast<float>(screenWidth),
                       static_cast<float>(targetHeight) / static_cast<float>(screenHeight));
    v.offset = {(static_cast<float>(targetWidth) - static_cast<float>(screenWidth) * v.scale) / 2.0f,
                (static_cast<float>(targetHeight) - static_cast<float>(screenHeight) * v.scale) / 2.0f};
    return v;
}

Vector2 Viewport::ToTarget(Vector2 s, int screenHeight) const {
    // Screen y counts up from the bottom and target y down from the top, hence the subtraction.
    // ToScreen undoes the same steps in reverse.
    return {offset.x + s.x * scale, offset.y + (static_cast<float>(screenHeight) - s.y) * scale};
}

Vector2 Viewport::ToScreen(Vector2 p, int screenHeight) const {
    // A viewport without a positive scale cannot be inverted, so the origin comes back instead of
    // a division by zero.
    if (scale <= 0.0f) return {};
    return {(p.x - offset.x) / scale, static_cast<float>(screenHeight) - (p.y - offset.y) / scale};
}

// The viewport with the screen height its y flip needs, so that one call takes a point from an
// item's plane to target pixels.
struct Painter::Target {
    Viewport view;
    int screenHeight = 0;
    Vector2 Map(const Placement& p, Vector2 local) const { return view.ToTarget(p.Apply(local), screenHeight); }
};

namespace {

// Triangles (hub, rim[i], rim[i + 1]): a convex shape from one corner, or a radial fill from
// its centre.
struct Fan {
    Vector2 hub;
    std::vector<Vector2> rim;
};

// The hub is the minimum corner and rim[1] the one diagonally opposite. PaintQuad reads the
// rectangle back from these two, so the order of the corners matters.
Fan RectFan(const Rect& r) {
    return {{r.xMin(), r.yMin()}, {{r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}}};
}

// Where a ray from inside (or on the edge of) the rectangle leaves it.
Vector2 Exit(const Rect& r, Vector2 from, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)};
    // The ray leaves by the side it meets first, so the smallest distance wins. A direction
    // component near zero is left out, as it would divide by almost nothing.
    float t = std::numeric_limits<float>::infinity();
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - from.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - from.y) / d.y);
    if (!std::isfinite(t)) t = 0.0f;
    return from + d * t;
}

Fan RadialFan(const Rect& r, const Fill& f) {
    Vector2 hub = r.center();
    float lo = 0.0f, span = 360.0f;
    // Wraps other origins into 0 to 3, negative ones too: -1 becomes 3.
    const int o = ((f.origin % 4) + 4) % 4;
    if (f.kind == FillKind::Radial90) {
        // Origins run from the bottom left corner clockwise: bottom left, top left, top right,
        // bottom right. The angle beside each is the lower end of the quarter turn that faces into
        // the rectangle.
        constexpr float kLo[] = {0.0f, -90.0f, 180.0f, 90.0f};
        const Vector2 corners[] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        hub = corners[o];
        lo = kLo[o];
        span = 90.0f;
    } else if (f.kind == FillKind::Radial180) {
        // The hub sits in the middle of the bottom, left, top or right side, and its half turn
        // covers the inside of the rectangle.
        constexpr float kLo[] = {0.0f, -90.0f, 180.0f, 90.0f};
        const Vector2 mids[] = {{hub.x, r.yMin()}, {r.xMin(), hub.y}, {hub.x, r.yMax()}, {r.xMax(), hub.y}};
        hub = mids[o];
        lo = kLo[o];
        span = 180.0f;
    } else {
        constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};
        // Taking a full turn off gives both directions the same starting ray: clockwise adds the
        // 360 back, and anticlockwise begins at an equal angle.
        lo = kStart[o] - 360.0f;
    }
    // Clockwise runs down from the top of the range, anticlockwise up from its bottom.
    const float start = f.clockwise ? lo + span : lo;
    const float dir = f.clockwise ? -1.0f : 1.0f;
    const float sweep = Mathf::Clamp01(f.amount) * span;
    std::vector<float> at{0.0f};
    for (Vector2 c : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
        // In a quarter fill the hub is itself a corner, and a corner on the hub has no direction
        // from it.
        if ((c - hub).sqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(c.y - hub.y, c.x - hub.x) * Mathf::Rad2Deg;
        // How far along the sweep the corner lies, brought into 0 to 360. Without the corners
        // strictly inside the sweep, the triangles would cut straight across them.
        float u = std::fmod((angle - start) * dir, 360.0f);
        if (u < 0.0f) u += 360.0f;
        if (u > 0.0f && u < sweep) at.push_back(u);
    }
    at.push_back(sweep);
    // Neighbouring rim points make the triangles, so the corners, found in a fixed order, have to
    // be put in sweep order.
    std::sort(at.begin(), at.end());
    Fan fan{hub, {}};
    for (float u : at) fan.rim.push_back(Exit(r, hub, start + dir * u));
    return fan;
}

// Gives the visible part of a rectangle for each kind of fill. Straight fills keep the left or
// bottom side, or the right or top one with origin 1: width 200 at amount 0.25 with origin 1 keeps
// the rightmost 50. Without a fill the amount is ignored.
Fan FillFan(const Rect& r, const Fill& f) {
    const float amount = Mathf::Clamp01(f.amount);
    switch (f.kind) {
        case FillKind::None: return RectFan(r);
        case FillKind::Horizontal: {
            float w = r.width * amount;
            return RectFan(f.origin == 1 ? Rect(r.xMax() - w, r.yMin(), w, r.height) : Rect(r.xMin(), r.yMin(), w, r.height));
        }
        case FillKind::Vertical: {
            float h = r.height * amount;
            return RectFan(f.origin == 1 ? Rect(r.xMin(), r.yMax() - h, r.width, h) : Rect(r.xMin(), r.yMin(), r.width, h));
        }
        default: return RadialFan(r, f);
    }
}

SDL_Color Bytes(Color c) {
    // Clamped before rounding, so a channel above 1 becomes 255 instead of wrapping round in the
    // byte: 0.5 gives 128 and 1.5 gives 255.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A decoded character and the bytes it came from, so that text can be cut and joined without
// encoding it again.
struct Utf8Char {
    char32_t code;
    std::size_t start, length;
};

// Splits UTF-8 into characters without rejecting bad input. A byte that cannot lead a sequence
// stands as a character of its own, and a sequence cut off by the end of the string is shortened
// to the bytes left. At least one byte is used per step, so the loop ends.
std::vector<Utf8Char> Decode(const std::string& s) {
    std::vector<Utf8Char> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        n = std::min(n, s.size() - i);
        // The mask keeps the payload bits of the lead byte. For the bytes C3 A9 it leaves 3, and
        // the next byte adds its low six bits: 3 * 64 + 0x29 = 0xE9.
        char32_t code = n == 1 ? lead : lead & (0x3F >> (n - 1));
        for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({code, i, n});
        i += n;
    }
    return out;
}

// Includes the ideographic space. A no-break space is not listed, so it stays inside its word and
// no line breaks there.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Ideographs and kana: a line may break before any of them.
bool IsIdeographic(char32_t c) {
    // Hangul syllables lie outside these ranges, so Korean text breaks at its spaces like Latin
    // text.
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
// Kana settles the question of forms: PaintText takes a block that holds any of it as Japanese.
bool IsKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
// Characters that belong to whatever face the run is in (marks, punctuation, digits).
bool IsNeutral(char32_t c) {
    // The range test comes first because isalpha is defined just for values that fit an unsigned
    // char.
    return (c < 0x80 && !std::isalpha(static_cast<int>(c))) || (c >= 0x0300 && c <= 0x036F) || (c >= 0x2000 && c <= 0x206F);
}

// Light tiles get dark writing and dark ones light.
Color LabelColor(Color tile) {
    // The weights follow how bright each channel looks. A tile of (0.8, 0.5, 0.3) comes to about
    // 0.57 and gets dark writing.
    return 0.299f * tile.r + 0.587f * tile.g + 0.114f * tile.b > 0.55f ? Color(0.1f, 0.1f, 0.1f) : Color::white();
}

}  // namespace

Color Painter::TileColor(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.35f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    const float v = 0.70f + static_cast<float>((h >> 17) % 20u) / 100.0f;
    const float c = v * s, x = c * (1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f)), m = v - c;
    float r = 0, g = 0, b = 0;
    // The hue lies in 0 to 6, and its whole part picks the sector of the colour wheel. A hue of
    // 1.5 is in sector 1: green is full and red is half of it, before m lifts the three channels.
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path pictureFolder)
    : renderer_(renderer), pictureFolder_(std::move(pictureFolder)) {
    IMG_Init(IMG_INIT_PNG);
}

// The renderer is borrowed, and has to outlive the painter because these textures belong to it. A
// null in pictures_ is a remembered failure; texts_ holds no nulls.
Painter::~Painter() {
    for (auto& [name, texture] : pictures_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    IMG_Quit();
}

// Looks a picture up by name and caches the outcome, failures included. A missing file therefore
// costs one disk check, and one added later is not noticed by this painter. The result stays owned
// by the cache.
SDL_Texture* Painter::Picture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    // A picture's name is a file name, never a path out of the folder.
    const bool plain = !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
    std::error_code ec;
    const auto path = pictureFolder_ / (name + ".png");
    if (plain && !pictureFolder_.empty() && std::filesystem::is_regular_file(path, ec)) {
        if (SDL_Surface* surface = IMG_Load(path.c_str())) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (texture) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
        }
        // Warns about a file that exists but gives no texture. A missing one stays silent, and
        // PaintQuad draws a tile for it.
        if (!texture) base::Log::Warning("[Render] Cannot read " + path.string() + ": " + SDL_GetError());
    }
    pictures_.emplace(name, texture);
    return texture;
}

// Returns the rendered text from the cache or renders it now. The key holds whatever changes the
// pixels, the ideograph forms among them, but not alpha: the texture is made opaque and its
// transparency is applied when it is copied, so a fading text keeps one texture. Failures return
// null and are not cached.
SDL_Texture* Painter::TextTexture(Face face, int pixels, bool bold, bool italic, Color color, const std::string& text,
                                  int& w, int& h) {
    const SDL_Color c = Bytes(color);
    const TextKey key{face, pixels, bold, italic, static_cast<int>(forms_),
                      static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b, text};
    if (auto it = texts_.find(key); it != texts_.end()) {
        // Marks the text as used in this frame, which is what keeps it from DropUnused.
        it->second.usedAt = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* font = fonts_.Get(face, pixels, bold, forms_);
    if (!font) return nullptr;
    TTF_SetFontStyle(font, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    // The font is shared through the cache, so the style is put back; otherwise the next user
    // would measure or draw in italics.
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    texts_.emplace(key, CachedText{texture, w, h, frame_});
    return texture;
}

void Painter::DropUnused() {
    // Texts not drawn for two seconds (a counter's old values) give their textures back.
    const std::uint64_t keepFrames = 120;
    std::erase_if(texts_, [this, keepFrames](auto& entry) {
        // A text last drawn in frame 10 survives through frame 130 and goes in frame 131. No entry
        // is newer than frame_, so the unsigned subtraction cannot wrap.
        if (frame_ - entry.second.usedAt <= keepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

namespace {

// The texture coordinate of a point of the rectangle r that shows the part uv of a picture
// (textures run top down). Kept inside the picture: the software renderer drops a triangle with
// a coordinate a hair outside it, as rounding gives at the far edge of some rectangles and where
// a radial fill's ray leaves one (cos 90 degrees is not quite 0).
Vector2 TextureCoord(const Rect& r, const Rect& uv, Vector2 p, bool flipX, bool flipY) {
    // A rectangle without width or height has no fraction to take, so 0 stands in for it. The
    // flips act on the fraction within the rectangle, before the part uv is applied, so a flipped
    // piece stays within its own part of the picture.
    float u = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    float v = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    if (flipX) u = 1.0f - u;
    if (flipY) v = 1.0f - v;
    return {std::clamp(uv.x + u * uv.width, 0.0f, 1.0f), std::clamp(1.0f - (uv.y + v * uv.height), 0.0f, 1.0f)};
}

// Draws the fan's triangles, mapped from the plane to the target, each corner's texture
// coordinate given by uvOf (ignored without a texture).
template <class UvOf>
void DrawFan(SDL_Renderer* renderer, SDL_Texture* texture, const Fan& fan, Color color, UvOf&& uvOf,
             const auto& map) {
    // A triangle needs the hub and two rim points.
    if (fan.rim.size() < 2) return;
    const SDL_Color c = Bytes(color);
    if (c.a == 0) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.rim.size() + 1);
    auto vertex = [&](Vector2 local) {
        Vector2 p = map(local);
        Vector2 uv = uvOf(local);
        vertices.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
    };
    vertex(fan.hub);
    for (Vector2 p : fan.rim) vertex(p);
    std::vector<int> indices;
    // Triangles share the hub and one rim point with their neighbour: a rectangle's four vertices
    // give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    if (!texture) {
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        return;
    }
    // The software renderer copies two triangles in a row that make an upright rectangle as one
    // rectangle of the picture, which cannot turn it: a picture turned a quarter came out
    // mirrored along its diagonal. A picture's triangles go one at a time.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), &indices[i], 3);
}

// A rectangle of the plane showing the part `uv` of the texture (or a plain colour). A plane
// seen straight is copied as a rectangle: quicker than triangles, and the software renderer
// drops some textured rectangles it meets as triangle pairs.
void DrawRect(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& r, const Placement& placement, Color color,
              const auto& map, Rect uv = {0.0f, 0.0f, 1.0f, 1.0f}, bool flipX = false, bool flipY = false) {
    const SDL_Color c = Bytes(color);
    if (c.a == 0 || r.width == 0.0f || r.height == 0.0f) return;
    // Straight means that the plane's axes stay level and upright; mirroring and scaling are
    // allowed. A quarter turn swaps the axes and so takes the triangle path, although its outline
    // is upright too.
    const bool straight = std::abs(placement.xAxis.y) < 1e-6f && std::abs(placement.yAxis.x) < 1e-6f;
    if (!straight) {
        auto uvOf = [&](Vector2 p) { return TextureCoord(r, uv, p, flipX, flipY); };
        DrawFan(renderer, texture, RectFan(r), color, uvOf, map);
        return;
    }
    const Vector2 a = map(r.min()), b = map(r.max());
    // The mapping turns y over and the placement may mirror, so the corners are sorted first. Both
    // edges are then rounded, not the size, which lets rectangles with a common edge meet without
    // a gap: 10.4 to 20.6 becomes 10 to 21, 11 wide, where rounding the size would give 10.
    const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    // Whole target pixels, so a text copied at its own size stays sharp.
    const SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                         static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x)),
                         static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y))};
    if (!texture) {
        // An opaque fill is a plain copy: blending every pixel costs ten times as much.
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &whole);
        // Untextured triangles blend by this renderer-wide mode, so it must not stay at NONE after
        // an opaque fill.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    // Mirrored by the plane (x to the left, y down the screen) or by the flags.
    const bool h = (a.x > b.x) != flipX;
    // The minimum corner normally lands lower on the target, with the larger y. A smaller y means
    // that the plane is upside down, and a flip flag on top of that cancels it.
    const bool v = (a.y < b.y) != flipY;
    int w = 0, hgt = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &hgt);
    // Picture rows run top down while uv counts from the bottom. For the bottom quarter of an
    // 80-pixel-high picture, the top row is (1 - 0 - 0.25) * 80 = 60 and the height 20.
    const SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(w))),
                       static_cast<int>(std::lround((1.0f - uv.y - uv.height) * static_cast<float>(hgt))),
                       static_cast<int>(std::lround(uv.width * static_cast<float>(w))),
                       static_cast<int>(std::lround(uv.height * static_cast<float>(hgt)))};
    const bool all = src.x == 0 && src.y == 0 && src.w == w && src.h == hgt;
    // The texture is shared through a cache and keeps its last tint and alpha, so both are set
    // before each copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const int flip = (h ? SDL_FLIP_HORIZONTAL : 0) | (v ? SDL_FLIP_VERTICAL : 0);
    // Unflipped copies take the renderer's plain blit; flipped ones its slower path.
    if (flip == 0) SDL_RenderCopy(renderer, texture, all ? nullptr : &src, &whole);
    else SDL_RenderCopyEx(renderer, texture, all ? nullptr : &src, &whole, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

// Draws one quad. A named picture that cannot be had goes to PaintTile, which comes back here with
// the name cleared, so the two do not call each other again. Straight fills become a smaller
// rectangle for DrawRect, and radial ones a fan of triangles.
void Painter::PaintQuad(const Quad& q, const Target& t) {
    SDL_Texture* texture = q.picture.empty() ? nullptr : Picture(q.picture);
    if (!q.picture.empty() && !texture) return PaintTile(q, t);
    auto map = [&](Vector2 p) { return t.Map(q.placement, p); };
    const Rect r = q.rect;
    if (q.fill.kind == FillKind::None || q.fill.kind == FillKind::Horizontal || q.fill.kind == FillKind::Vertical) {
        // A straight fill is the part of the rectangle and the same part of the picture.
        const Fan part = FillFan(r, q.fill);
        // Works because FillFan puts opposite corners at the hub and rim[1] for these three kinds.
        const Rect shown = Rect::MinMaxRect(part.hub.x, part.hub.y, part.rim[1].x, part.rim[1].y);
        auto frac = [](float v, float from, float size) { return size != 0.0f ? (v - from) / size : 0.0f; };
        // The shown part as fractions of the full rectangle. A horizontal fill of a quarter gives
        // u from 0 to 0.25, so the picture is cut and not squeezed.
        float u0 = frac(shown.xMin(), r.x, r.width), u1 = frac(shown.xMax(), r.x, r.width);
        float v0 = frac(shown.yMin(), r.y, r.height), v1 = frac(shown.yMax(), r.y, r.height);
        // A flipped picture shows its other end in the same place: 0 to 0.25 becomes 0.75 to 1,
        // and DrawRect then mirrors that piece. The pair is computed before either value is
        // assigned, so neither uses an updated one.
        if (q.flipX) std::tie(u0, u1) = std::pair(1.0f - u1, 1.0f - u0);
        if (q.flipY) std::tie(v0, v1) = std::pair(1.0f - v1, 1.0f - v0);
        const Rect uv(q.uv.x + u0 * q.uv.width, q.uv.y + v0 * q.uv.height, (u1 - u0) * q.uv.width,
                      (v1 - v0) * q.uv.height);
        DrawRect(renderer_, texture, shown, q.placement, q.color, map, uv, q.flipX, q.flipY);
        return;
    }
    // Coordinates come from the full rectangle, not the fan, so a radial fill uncovers the picture
    // without stretching it.
    auto uvOf = [&](Vector2 p) { return TextureCoord(r, q.uv, p, q.flipX, q.flipY); };
    DrawFan(renderer_, texture, FillFan(r, q.fill), q.color, uvOf, map);
}

// Stands in for a picture that could not be loaded: a coloured box with the quad's own fill, a
// border and, if asked for, the picture's name.
void Painter::PaintTile(const Quad& q, const Target& t) {
    const Color tint = q.color;
    // The tint's alpha is left out here and applied to the box, the border and the label
    // separately.
    const Color base = TileColor(q.picture) * Color(tint.r, tint.g, tint.b, 1.0f);
    auto map = [&](Vector2 p) { return t.Map(q.placement, p); };
    Quad plain = q;
    plain.picture.clear();
    plain.color = base.WithAlpha(tint.a);
    PaintQuad(plain, t);
    // Target pixels per plane unit. Sizes meant in pixels are divided by k, and plane sizes are
    // multiplied by it.
    const float k = q.placement.scale() * t.view.scale;
    if (k <= 0.0f) return;
    const Rect r(q.rect.xMin(), q.rect.yMin(), std::abs(q.rect.width), std::abs(q.rect.height));
    const float wPx = r.width * k, hPx = r.height * k;
    // The border follows the full rectangle, so a partly filled tile goes without one; it would
    // outline the empty part too.
    if (q.fill.kind == FillKind::None || q.fill.amount >= 1.0f) {
        // A thin darker border, so overlapping tiles stay apart.
        const float e = std::min({2.0f / k, r.width / 4.0f, r.height / 4.0f});
        // e is two target pixels in plane units, held to a quarter of each side so that the
        // borders of a tiny tile do not cover it.
        const Color edge = Color(base.r * 0.6f, base.g * 0.6f, base.b * 0.6f, tint.a);
        for (const Rect& side : {Rect(r.x, r.y, r.width, e), Rect(r.x, r.yMax() - e, r.width, e), Rect(r.x, r.y, e, r.height),
                                 Rect(r.xMax() - e, r.y, e, r.height)})
            DrawRect(renderer_, nullptr, side, q.placement, edge, map);
    }
    if (!q.named) return;
    // The name in the top left corner, as large as fits in 90 % of the width and a fifth of the
    // height, so a text centred on the tile stays readable.
    TTF_Font* probe = fonts_.Get(Face::Latin, 32, false, forms_);
    int w32 = 0, h32 = 0;
    if (!probe || TTF_SizeUTF8(probe, q.picture.c_str(), &w32, &h32) != 0 || w32 <= 0) return;
    // For a tile of 200 x 100 pixels and a name 160 wide at 32, the width allows 32 * 0.9 * 200 /
    // 160 = 36 and the height 20, so at view scale 1 the result is 20. Below 7 pixels the name is
    // left out.
    const float px = std::min({32.0f * 0.9f * wPx / static_cast<float>(w32), hPx * 0.2f, 40.0f * t.view.scale});
    if (px < 7.0f) return;
    const float inset = 0.05f * std::min(r.width, r.height);
    TextBlock label;
    label.placement = q.placement;
    label.rect = Rect(r.x + inset, r.y, r.width - 2.0f * inset, r.height - inset);
    if (std::abs(q.placement.xAxis.y) < 1e-6f && std::abs(q.placement.yAxis.x) < 1e-6f) {
        // A mirrored tile keeps its name readable: written on the tile's box as the screen sees it.
        const Vector2 a = q.placement.Apply(r.min()), b = q.placement.Apply(r.max());
        label.placement = {{std::min(a.x, b.x), std::min(a.y, b.y)},
                           {std::abs(q.placement.xAxis.x), 0.0f},
                           {0.0f, std::abs(q.placement.yAxis.y)}};
        label.rect = Rect(inset, 0.0f, r.width - 2.0f * inset, r.height - inset);
    }
    // Keeps the name on one line, and PaintText away from the right-to-left breaking, which
    // applies to wrapped blocks.
    label.wrap = false;
    // PaintText multiplies a run's size by the scale again, so the pixel size is handed over in
    // plane units.
    label.runs.push_back({q.picture, px / k, LabelColor(base).WithAlpha(tint.a * 0.8f), false, false, false, false});
    PaintText(label, t);
}

// Turns a wrapped block into one whose lines are already broken: newline runs are put in at the
// breaks and wrap is off, so PaintText does not break it again. Runs are joined into paragraphs
// first, because a line can span several of them, and are split again afterwards by the run each
// character came from. k must be the scale the text is drawn at, as widths are measured in target
// pixels.
TextBlock Painter::BreakRightToLeft(const TextBlock& block, float k) {
    TextBlock out = block;
    out.wrap = false;
    out.runs.clear();
    // A paragraph: the text runs between line breaks and inline sprites, one character at a
    // time with the run it came from.
    std::string text;
    // Runs parallel to the characters of text: entry p is the run that character p came from. This
    // relies on runs that do not end inside a character.
    std::vector<std::size_t> runOf;
    auto flush = [&] {
        if (text.empty()) return;
        const std::vector<Utf8Char> chars = Decode(text);
        auto measure = [&](const std::vector<std::size_t>& at) {
            // Stretches of one run and one face, measured as drawn.
            float w = 0.0f;
            std::string piece;
            std::size_t pieceRun = 0;
            std::optional<Face> pieceFace;
            auto add = [&] {
                if (piece.empty() || !pieceFace) return;
                const TextRun& run = block.runs[pieceRun];
                // Measured at the pixel size it is drawn at and then divided by k, so rounding and
                // hinting count towards the width.
                const int px = std::max(1, static_cast<int>(std::lround(run.size * k)));
                int pw = 0, ph = 0;
                if (TTF_Font* font = fonts_.Get(*pieceFace, px, run.bold, forms_); font && TTF_SizeUTF8(font, piece.c_str(), &pw, &ph) == 0)
                    w += static_cast<float>(pw) / k;
                piece.clear();
            };
            for (std::size_t p : at) {
                const Utf8Char& ch = chars[p];
                // Stays with the current face while that has the character, which keeps stretches
                // long.
                std::optional<Face> face = pieceFace && fonts_.Has(*pieceFace, ch.code) ? pieceFace : fonts_.FaceFor(ch.code);
                if (runOf[p] != pieceRun || face != pieceFace) {
                    add();
                    pieceRun = runOf[p];
                    pieceFace = face;
                }
                piece.append(text, ch.start, ch.length);
            }
            add();
            return w;
        };
        // Returns lines of character positions. The positions index both chars and runOf, so
        // neither may change until the lines are written out.
        const auto lines = engine::text::WrapVisualLine(text, std::abs(block.rect.width), measure);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            if (l > 0) out.runs.push_back({"", block.runs[runOf.front()].size, {}, false, false, true, false});
            // An index that no run has, so the first character of a line opens a new piece even
            // when the run carries on from the line before.
            std::size_t lastRun = block.runs.size();
            for (std::size_t p : lines[l]) {
                if (runOf[p] != lastRun) {
                    // The copy keeps the run's size, colour and look; its text is filled in again
                    // from the characters of this line.
                    TextRun piece = block.runs[runOf[p]];
                    piece.text.clear();
                    out.runs.push_back(std::move(piece));
                    lastRun = runOf[p];
                }
                out.runs.back().text.append(text, chars[p].start, chars[p].length);
            }
        }
        text.clear();
        runOf.clear();
    };
    for (std::size_t r = 0; r < block.runs.size(); ++r) {
        const TextRun& run = block.runs[r];
        // A line break or sprite ends the paragraph and is copied as it is, after the text before
        // it has been written.
        if (run.newline || run.sprite) {
            flush();
            out.runs.push_back(run);
            continue;
        }
        for (std::size_t i = 0; i < Decode(run.text).size(); ++i) runOf.push_back(r);
        text += run.text;
    }
    // The last paragraph has no break after it to write it out.
    flush();
    return out;
}

// Lays a block out and draws it in stages: runs are cut into tokens, tokens are measured and
// gathered into lines, and lines are placed by the alignment and drawn. Layout is in plane units,
// but measured from fonts at the target pixel size, so the text stays sharp at any scale.
void Painter::PaintText(const TextBlock& given, const Target& t) {
    const float k = given.placement.scale() * t.view.scale;
    if (k <= 1e-6f || !fonts_.any()) return;
    // Right-to-left text comes in visual order; its lines are broken here, by its logical order.
    const bool rightToLeft = given.wrap && std::any_of(given.runs.begin(), given.runs.end(), [](const TextRun& run) {
        return engine::text::HasRightToLeft(run.text);
    });
    TextBlock broken;
    if (rightToLeft) broken = BreakRightToLeft(given, k);
    const TextBlock& block = rightToLeft ? broken : given;
    // Kana anywhere in the block switches the whole block to Japanese forms. The list's own choice
    // is kept here and put back at the end, so later blocks are not affected; a return added in
    // between must restore it too.
    const IdeographForms listForms = forms_;
    for (const TextRun& run : block.runs)
        for (const Utf8Char& ch : Decode(run.text))
            if (IsKana(ch.code)) forms_ = IdeographForms::Japanese;

    // A stretch drawn as one texture: one run, one face, and either spaces or none. An ideograph
    // gets a token to itself, so that a line can break on both sides of it.
    struct Token {
        std::string text;
        Face face = Face::Latin;
        int px = 0;
        bool bold = false, italic = false;
        Color color;
        float width = 0.0f, ascent = 0.0f, descent = 0.0f;  // plane units
        bool space = false, glued = false, sprite = false, newline = false;
        bool startsIdeograph = false, endsIdeograph = false;
    };
    std::vector<Token> tokens;
    // Fills in the sizes of a token in plane units. It returns false when the font cannot be
    // opened, and the callers then drop the token. TTF reports the descent as negative, hence the
    // sign change.
    auto metrics = [&](Token& tok) {
        TTF_Font* font = fonts_.Get(tok.face, tok.px, tok.bold, forms_);
        if (!font) return false;
        int w = 0, h = 0;
        TTF_SetFontStyle(font, tok.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
        TTF_SizeUTF8(font, tok.text.c_str(), &w, &h);
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
        tok.width = static_cast<float>(w) / k;
        tok.ascent = static_cast<float>(TTF_FontAscent(font)) / k;
        tok.descent = static_cast<float>(-TTF_FontDescent(font)) / k;
        return true;
    };
    for (const TextRun& run : block.runs) {
        if (run.newline) {
            Token tok;
            tok.newline = true;
            tokens.push_back(tok);
            continue;
        }
        // A sprite takes a square of the run's size, four fifths above the baseline: size 20
        // reaches 16 up and 4 down. It is drawn below as a plain coloured box.
        if (run.sprite) {
            Token tok;
            tok.sprite = true;
            tok.color = run.color;
            tok.width = run.size;
            tok.ascent = run.size * 0.8f;
            tok.descent = run.size * 0.2f;
            tokens.push_back(tok);
            continue;
        }
        const int px = static_cast<int>(std::lround(run.size * k));
        // Text under half a target pixel rounds to 0 and is left out.
        if (px < 1) continue;
        bool open = false;  // a token of this run is being filled
        bool lastIdeograph = false;
        for (const Utf8Char& ch : Decode(run.text)) {
            const bool space = IsSpace(ch.code);
            const bool ideograph = IsIdeographic(ch.code);
            // Spaces, marks and punctuation stay in the face of what they follow when it has them.
            std::optional<Face> face;
            if (open && (space || IsNeutral(ch.code)) && fonts_.Has(tokens.back().face, ch.code))
                face = tokens.back().face;
            else
                face = fonts_.FaceFor(ch.code);
            // A character that no face has is skipped, and the token stays open, so the letters
            // around it remain together.
            if (!face) continue;
            const bool same = open && tokens.back().face == *face && tokens.back().space == space && !ideograph &&
                              !lastIdeograph;
            if (!same) {
                // Measured when the token is complete, since its width depends on the whole text.
                // "Hi" followed by a space and two ideographs gives four tokens.
                if (open && !metrics(tokens.back())) tokens.pop_back();
                Token tok;
                tok.face = *face;
                tok.px = px;
                tok.bold = run.bold;
                tok.italic = run.italic;
                tok.color = run.color;
                tok.space = space;
                tok.startsIdeograph = ideograph;
                tokens.push_back(tok);
                open = true;
            }
            tokens.back().text.append(run.text, ch.start, ch.length);
            tokens.back().endsIdeograph = ideograph;
            lastIdeograph = ideograph;
        }
        if (open && !metrics(tokens.back())) tokens.pop_back();
    }
    // Lines break at spaces and around ideographs; a change of face or look inside a word does
    // not split it.
    auto inWord = [](const Token& tok) { return !tok.space && !tok.newline && !tok.sprite; };
    // Joins the pieces of one word across runs and faces: a bold "foo" directly before a plain
    // "bar" makes bar glued, and the two wrap together.
    for (std::size_t i = 1; i < tokens.size(); ++i)
        tokens[i].glued = inWord(tokens[i]) && inWord(tokens[i - 1]) && !tokens[i].startsIdeograph &&
                          !tokens[i - 1].endsIdeograph;

    struct Line {
        std::vector<std::size_t> tokens;
        float width = 0.0f;  // without the spaces at its end
        float ascent = 0.0f, descent = 0.0f;
    };
    // Starts with one line, so lines.back() is valid even before the first token.
    std::vector<Line> lines(1);
    float lineW = 0.0f;
    // Tells whether the line holds more than spaces. Without this test, a word wider than the box
    // would leave an empty line before it.
    auto hasInk = [&] {
        return std::any_of(lines.back().tokens.begin(), lines.back().tokens.end(), [&](std::size_t i) { return !tokens[i].space; });
    };
    const float width = std::abs(block.rect.width);
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].newline) {
            lines.emplace_back();
            lineW = 0.0f;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        float wordW = tokens[i].width;
        if (!tokens[i].space)
            while (end < tokens.size() && tokens[end].glued) wordW += tokens[end++].width;
        // Spaces do not start a line; they stay at the end of the one before. With width 100, a
        // line at 70 and a word of 40, the word moves down. The small allowance keeps a rounding
        // error from wrapping text that fits exactly.
        if (block.wrap && !tokens[i].space && hasInk() && lineW + wordW > width + 1e-3f) {
            lines.emplace_back();
            lineW = 0.0f;
        }
        for (std::size_t k2 = i; k2 < end; ++k2) lines.back().tokens.push_back(k2);
        lineW += wordW;
        i = end;
    }
    // Empty lines are as high as the block's first size in the Latin face.
    float emptyAscent = 0.0f, emptyDescent = 0.0f;
    // Lines with no measured token need a height too, or consecutive breaks would fall on top of
    // each other.
    if (!block.runs.empty()) {
        Token probe;
        probe.px = std::max(1, static_cast<int>(std::lround(block.runs.front().size * k)));
        probe.text = " ";
        if (metrics(probe)) emptyAscent = probe.ascent, emptyDescent = probe.descent;
    }
    float total = 0.0f;
    for (Line& line : lines) {
        float w = 0.0f, inked = 0.0f;
        for (std::size_t i : line.tokens) {
            w += tokens[i].width;
            // Spaces inside the line count once a word follows them; those at the end do not: "Hi"
            // of 20 and a space of 5 give width 20, which keeps centred and right-aligned text in
            // place.
            if (!tokens[i].space) inked = w;
            line.ascent = std::max(line.ascent, tokens[i].ascent);
            line.descent = std::max(line.descent, tokens[i].descent);
        }
        line.width = inked;
        if (line.ascent == 0.0f && line.descent == 0.0f) line.ascent = emptyAscent, line.descent = emptyDescent;
        total += (line.ascent + line.descent) * block.lineSpacing;
    }

    const Rect r(block.rect.xMin(), block.rect.yMin(), width, std::abs(block.rect.height));
    // Alignment counts 0 to 8 by rows, top to bottom and left to right: 5 is row 1, column 2, the
    // middle of the right side.
    const int row = block.alignment / 3, column = block.alignment % 3;
    // y runs up, so top is the upper edge of the first line and falls line by line. Text taller
    // than the box overflows it downwards, both ways or upwards, according to the row.
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total / 2.0f : r.yMin() + total;
    auto map = [&](Vector2 p) { return t.Map(block.placement, p); };
    for (const Line& line : lines) {
        const float baseline = top - line.ascent;
        float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - line.width / 2.0f : r.xMax() - line.width;
        for (std::size_t i : line.tokens) {
            const Token& tok = tokens[i];
            if (tok.sprite) {
                const Rect box(x, baseline - tok.descent, tok.width, tok.width);
                DrawRect(renderer_, nullptr, box, block.placement, tok.color, map);
            } else if (!tok.space) {
                int w = 0, h = 0;
                if (SDL_Texture* texture = TextTexture(tok.face, tok.px, tok.bold, tok.italic, tok.color, tok.text, w, h)) {
                    TTF_Font* font = fonts_.Get(tok.face, tok.px, tok.bold, forms_);
                    const float ascent = font ? static_cast<float>(TTF_FontAscent(font)) / k : tok.ascent;
                    // The texture's top edge sits one ascent above the baseline, which puts tokens
                    // of different faces and sizes on one baseline. With baseline 50, ascent 10
                    // and height 13 the box runs from 37 to 60.
                    const Rect box(x, baseline + ascent - static_cast<float>(h) / k, static_cast<float>(w) / k,
                                   static_cast<float>(h) / k);
                    // The texture already carries the text colour, so white leaves it unchanged
                    // and alpha alone is applied.
                    DrawRect(renderer_, texture, box, block.placement, Color::white().WithAlpha(tok.color.a), map);
                }
            }
            x += tok.width;
        }
        top -= (line.ascent + line.descent) * block.lineSpacing;
    }
    // Gives later blocks the list's forms again.
    forms_ = listForms;
}

// Draws one frame: bars, background, then the items in list order, so later ones cover earlier
// ones.
void Painter::Paint(const DrawList& list, const Viewport& view) {
    // Counted before anything is drawn, so that texts used now are stamped with this frame.
    ++frame_;
    forms_ = list.ideographs;
    // A clip left on the renderer would cut the background.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Black bars beside a screen that does not fill the target.
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(renderer_, &targetW, &targetH);
    // The screen's top is at y = height, so this corner and the bottom right one give the target
    // rectangle directly. In the 1280 x 1024 example it is at (0, 152), sized 1280 x 720.
    const Vector2 topLeft = view.ToTarget({0.0f, static_cast<float>(list.height)}, list.height);
    const Vector2 bottomRight = view.ToTarget({static_cast<float>(list.width), 0.0f}, list.height);
    const SDL_Rect screen{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                          static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                          static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    if (screen.x > 0 || screen.y > 0 || screen.w < targetW || screen.h < targetH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    const SDL_Color bg = Bytes(list.background);
    // The background is drawn opaque whatever its alpha, so nothing of the previous frame shows
    // through.
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const Target target{view, list.height};
    for (const DrawItem& item : list.items) {
        SDL_Rect clip = screen;
        if (item.clip) {
            // Top left takes the clip's yMax because the y axis turns over; with yMin the height
            // would come out negative.
            const Vector2 a = view.ToTarget({item.clip->xMin(), item.clip->yMax()}, list.height);
            const Vector2 b = view.ToTarget({item.clip->xMax(), item.clip->yMin()}, list.height);
            const SDL_Rect mask{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                                static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
            // An item whose clip misses the screen is skipped; otherwise the clip is cut to the
            // screen, which keeps items off the bars.
            if (!SDL_IntersectRect(&screen, &mask, &clip)) continue;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        if (const auto* quad = std::get_if<Quad>(&item.piece)) PaintQuad(*quad, target);
        else PaintText(std::get<TextBlock>(item.piece), target);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Runs after the last item, when the texts drawn in this frame carry its number and are kept.
    DropUnused();
}

}  // namespace engine::render
