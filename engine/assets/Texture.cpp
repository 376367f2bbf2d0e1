/*
 * Allocates fresh data on each call, so equal names and sizes still give unequal handles.
 */
#include "engine/assets/Texture.h"

#include <memory>

namespace engine {

Texture Texture::Create(std::string_view name, int width, int height) {
    return Texture(std::make_shared<const TextureData>(TextureData{std::string(name), width, height}));
}

}  // namespace engine
