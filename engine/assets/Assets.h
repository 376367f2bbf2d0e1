#pragma once
// Handles to editor assets (pictures, fonts, sounds, materials). Headless, an asset is its name
// and the few numbers scripts read. A default handle is "none". Handles compare by identity:
// two loads of one asset name give equal handles; assets made apart with the same name do not.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

template <class Data>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AssetHandle& o) const { return data_ == o.data_; }
    bool operator==(std::nullptr_t) const { return data_ == nullptr; }
    const std::string& name() const {
        static const std::string none;
        return data_ ? data_->name : none;
    }
    const Data* data() const { return data_.get(); }

protected:
    std::shared_ptr<const Data> data_;
};

struct SpriteData {
    std::string name;
    int width = 0;   // pixels
    int height = 0;
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
};

// A picture. Its native size is its pixel size; in world units it is pixels / pixelsPerUnit.
class Sprite : public AssetHandle<SpriteData> {
public:
    using AssetHandle::AssetHandle;
    // The sprite of this name in the asset catalogue, made on first use.
    static Sprite Named(std::string_view name, int width = 100, int height = 100, float pixelsPerUnit = 100.0f);
    int width() const { return data_ ? data_->width : 0; }
    int height() const { return data_ ? data_->height : 0; }
    float pixelsPerUnit() const { return data_ ? data_->pixelsPerUnit : 100.0f; }
    Vector2 pivot() const { return data_ ? data_->pivot : Vector2(0.5f, 0.5f); }
    // Size in world units.
    Vector2 size() const { return {width() / pixelsPerUnit(), height() / pixelsPerUnit()}; }
};

struct FontData {
    std::string name;
};

class Font : public AssetHandle<FontData> {
public:
    using AssetHandle::AssetHandle;
    static Font Named(std::string_view name);
};

struct AudioClipData {
    std::string name;
    float length = 1.0f;  // seconds
};

class AudioClip : public AssetHandle<AudioClipData> {
public:
    using AssetHandle::AssetHandle;
    static AudioClip Named(std::string_view name, float lengthSeconds = 1.0f);
    float length() const { return data_ ? data_->length : 0.0f; }
};

struct MaterialData {
    std::string name;
};

class Material : public AssetHandle<MaterialData> {
public:
    using AssetHandle::AssetHandle;
    static Material Named(std::string_view name);
};

}  // namespace engine
