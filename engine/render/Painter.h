#pragma once
// Draws a DrawList through an SDL renderer: a window's or an offscreen surface's. Pictures are
// read once from "<name>.png" in the picture folder; a picture with no file is a tile in a colour
// made from its name, with the name written on it, so every object of a scene can be told apart.
// Texts are laid out with the real fonts at the pixel size they show at (wrapping at spaces and
// between ideographs), so they stay sharp at any scale.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// Where the screen lands on the target: target pixel = offset + (x, height - y) * scale.
struct Viewport {
    Vector2 offset;
    float scale = 1.0f;
    // The screen fitted into a target of this size, centred (letterboxed).
    static Viewport Fit(int screenWidth, int screenHeight, int targetWidth, int targetHeight);
    Vector2 ToTarget(Vector2 screen, int screenHeight) const;
    Vector2 ToScreen(Vector2 target, int screenHeight) const;
};

class Painter {
public:
    Painter(SDL_Renderer* renderer, std::filesystem::path pictureFolder);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target and draws the list into the viewport.
    void Paint(const DrawList& list, const Viewport& viewport);

    // A picture's tile colour: the same name always gives the same colour.
    static Color TileColor(const std::string& name);

private:
    struct Target;
    void PaintQuad(const Quad& quad, const Target& target);
    void PaintTile(const Quad& quad, const Target& target);
    void PaintText(const TextBlock& block, const Target& target);
    // A wrapped block with right-to-left lines, broken into lines by their logical order (its
    // start on the first line), each line in visual order: the same block unwrapped.
    TextBlock BreakRightToLeft(const TextBlock& block, float k);
    // The picture's texture, or null when it has no file.
    SDL_Texture* Picture(const std::string& name);
    // A text drawn in its colour (opaque): copying it then only blends, which is quicker than tinting.
    SDL_Texture* TextTexture(Face face, int pixels, bool bold, bool italic, Color color, const std::string& text, int& w,
                             int& h);
    void DropUnused();

    SDL_Renderer* renderer_;
    std::filesystem::path pictureFolder_;
    Fonts fonts_;
    IdeographForms forms_ = IdeographForms::SimplifiedChinese;
    std::map<std::string, SDL_Texture*> pictures_;
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t usedAt = 0;
    };
    using TextKey = std::tuple<Face, int, bool, bool, int, std::uint32_t, std::string>;
    std::map<TextKey, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::render
