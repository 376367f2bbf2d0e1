#pragma once
// A picture made at run time (a video frame target, a raw image's texture): a name and a pixel
// size. Handles compare by identity.
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {

struct TextureData {
    std::string name;
    int width = 0;
    int height = 0;
};

class Texture : public AssetHandle<TextureData> {
public:
    using AssetHandle::AssetHandle;
    // A new texture, distinct from every other.
    static Texture Create(std::string_view name, int width, int height);
    int width() const { return data_ ? data_->width : 0; }
    int height() const { return data_ ? data_->height : 0; }
};

}  // namespace engine
