/*
 * Renders the draw list of the current scene into an offscreen target that is kept between
 * pictures, then saves it as a PNG on request.
 */
#include "engine/view/ScreenShots.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/view/SceneView.h"

namespace engine::view {

// Zero, negative and NaN scales fail the comparison and become 1.
ScreenShots::ScreenShots(float scale) : scale_(scale > 0.0f ? scale : 1.0f) {}
ScreenShots::~ScreenShots() = default;

std::filesystem::path ScreenShots::PictureFolder() { return Engine::Current().options().contentPath / "sprites"; }

render::OffscreenTarget& ScreenShots::Draw() {
    const render::DrawList list = DrawScene();
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(list.width) * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(list.height) * scale_)));
    // The target is rebuilt only when the scaled size changes, which ends the life of a reference
    // returned by an earlier Draw.
    if (!target_ || target_->width() != w || target_->height() != h)
        target_ = std::make_unique<render::OffscreenTarget>(w, h, PictureFolder());
    target_->Draw(list);
    return *target_;
}

bool ScreenShots::Take(const std::filesystem::path& file, std::string* error) {
    try {
        // Exceptions from drawing or saving become a false result.
        return Draw().SavePng(file, error);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine::view
