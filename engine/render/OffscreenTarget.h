#pragma once
// A picture in memory that a Painter draws into, with no display: SDL's software renderer on a
// surface. Tests read its pixels; shots write it as a PNG.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::render {

class Painter;

class OffscreenTarget {
public:
    // A target of this many pixels; pictures are looked up in pictureFolder. Throws
    // std::runtime_error when SDL cannot make it.
    OffscreenTarget(int width, int height, const std::filesystem::path& pictureFolder);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the list scaled to fit the target.
    void Draw(const DrawList& list);
    // The pixel at (x, y), counted from the bottom left like screen points.
    Color PixelAt(int x, int y) const;
    // Writes the target as a PNG; false with the reason when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine::render
