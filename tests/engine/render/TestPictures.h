#pragma once
// Small pictures for the drawing tests, drawn by the painter itself and written as PNG files: a
// grid of plain colours whose corners tell which way up and which way round a picture is shown.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <vector>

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

}  // namespace testpictures
