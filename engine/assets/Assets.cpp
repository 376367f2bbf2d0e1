#include "engine/assets/Assets.h"

#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {
// One catalogue per asset kind for the whole process: assets are immutable data, like the
// files they stand for, so they outlive any one engine run.
template <class Data>
class Catalogue {
public:
    // `variant` tells apart assets that share a name but not their data (two scenes' "Piece1"
    // of different sizes): the first one made must not hand its size to the other.
    template <class Make>
    std::shared_ptr<const Data> Get(std::string_view name, std::string_view variant, Make make) {
        std::string key(name);
        key += '\0';
        key += variant;
        std::lock_guard lock(mutex_);
        auto it = items_.find(key);
        if (it != items_.end()) return it->second;
        auto data = std::make_shared<Data>(make());
        data->name = std::string(name);
        items_.emplace(std::move(key), data);
        return data;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Data>, std::less<>> items_;
};

template <class Data>
Catalogue<Data>& CatalogueOf() {
    static Catalogue<Data> c;
    return c;
}
}  // namespace

Sprite Sprite::Named(std::string_view name, int width, int height, float pixelsPerUnit) {
    const std::string variant = std::to_string(width) + "x" + std::to_string(height) + "@" + std::to_string(pixelsPerUnit);
    return Sprite(CatalogueOf<SpriteData>().Get(name, variant, [&] {
        SpriteData d;
        d.width = width;
        d.height = height;
        d.pixelsPerUnit = pixelsPerUnit;
        return d;
    }));
}

Font Font::Named(std::string_view name) {
    return Font(CatalogueOf<FontData>().Get(name, {}, [] { return FontData{}; }));
}

AudioClip AudioClip::Named(std::string_view name, float lengthSeconds) {
    return AudioClip(CatalogueOf<AudioClipData>().Get(name, std::to_string(lengthSeconds), [&] {
        AudioClipData d;
        d.length = lengthSeconds;
        return d;
    }));
}

Material Material::Named(std::string_view name) {
    return Material(CatalogueOf<MaterialData>().Get(name, {}, [] { return MaterialData{}; }));
}

}  // namespace engine
