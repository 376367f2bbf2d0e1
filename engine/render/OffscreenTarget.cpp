/*
 * Owns a 32-bit surface, a software renderer on it and a Painter on that renderer, built in this
 * order and torn down in reverse. Draw paints into the surface; the readers then take pixels
 * straight from its memory.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/Painter.h"

namespace engine::render {

OffscreenTarget::OffscreenTarget(int width, int height, const std::filesystem::path& pictureFolder)
    : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("An offscreen picture needs a size");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // Copied before the surface is freed, since later SDL calls may replace the message.
        std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("Cannot draw offscreen: " + why);
    }
    painter_ = std::make_unique<Painter>(renderer_, pictureFolder);
}

OffscreenTarget::~OffscreenTarget() {
    // The painter's textures belong to the renderer, so they go first.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw(const DrawList& list) {
    painter_->Paint(list, Viewport::Fit(list.width, list.height, width_, height_));
    // SDL may queue draw commands; flushing puts them into the surface before PixelAt or SavePng
    // reads it.
    SDL_RenderFlush(renderer_);
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Surface rows run top down: with height 100, y = 0 reads row 99.
    const int row = height_ - 1 - y;
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    Uint32 pixel = 0;
    std::memcpy(&pixel, p, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file, std::string* error) const {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

}  // namespace engine::render
