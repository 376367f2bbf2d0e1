#pragma once
// Pictures of the screen without a display: the scene drawn offscreen (SceneView) and written
// as PNG files. Pictures of sprites come from "sprites/<name>.png" among the packaged files.
#include <filesystem>
#include <memory>
#include <string>

namespace engine::render {
class OffscreenTarget;
}

namespace engine::view {

class ScreenShots {
public:
    // Pictures `scale` times the screen's size (1: full resolution).
    explicit ScreenShots(float scale = 1.0f);
    ~ScreenShots();
    ScreenShots(const ScreenShots&) = delete;
    ScreenShots& operator=(const ScreenShots&) = delete;

    // Draws the screen as it is now into the offscreen picture.
    render::OffscreenTarget& Draw();
    // Draws the screen and writes it; false with the reason when it cannot.
    bool Take(const std::filesystem::path& file, std::string* error = nullptr);

    // The folder sprite pictures are read from.
    static std::filesystem::path PictureFolder();

private:
    float scale_;
    std::unique_ptr<render::OffscreenTarget> target_;
};

}  // namespace engine::view
