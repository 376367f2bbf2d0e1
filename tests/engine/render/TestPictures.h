#pragma once
// Small pictures for the drawing tests, drawn by the painter itself and written as PNG files: a
// grid of plain colours whose corners tell which way up and which way round a picture is shown.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/OffscreenTarget.h"

namespace testpictures {

// `columns` colours a row, rows from the bottom up, `cell` pixels a cell.
inline bool SaveGrid(const std::filesystem::path& file, int columns, std::initializer_list<engine::Color> colours,
                     int cell = 4) {
    const int rows = static_cast<int>(colours.size()) / columns;
    engine::render::DrawList list;
    list.width = columns;
    list.height = rows;
    int i = 0;
    for (engine::Color c : colours) {
        engine::render::Quad q;
        q.rect = {static_cast<float>(i % columns), static_cast<float>(i / columns), 1.0f, 1.0f};
        q.color = c;
        list.items.push_back({q, std::nullopt});
        ++i;
    }
    engine::render::OffscreenTarget maker(columns * cell, rows * cell, {});
    maker.Draw(list);
    return maker.SavePng(file);
}

// Red on the left, blue on the right.
inline bool SaveHalves(const std::filesystem::path& file) {
    return SaveGrid(file, 2, {engine::Color::red(), engine::Color::blue()});
}

// Red bottom left, blue bottom right, green top left, white top right.
inline bool SaveQuarters(const std::filesystem::path& file) {
    return SaveGrid(file, 2, {engine::Color::red(), engine::Color::blue(), engine::Color::green(), engine::Color::white()});
}

// Opaque red on the left, nothing at all on the right (drawn straight into a picture with alpha:
// the painter's targets are opaque).
inline bool SaveRedAndClear(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect left{0, 0, 4, 4};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace testpictures
