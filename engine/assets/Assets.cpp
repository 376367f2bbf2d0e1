#include "engine/assets/Assets.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
// One catalogue per asset kind for the whole process: assets are immutable data, like the
// files they stand for, so they outlive any one engine run.
template <class Data>
class Catalogue {
public:
    template <class Make>
    std::shared_ptr<const Data> Get(std::string_view name, Make make) {
        std::lock_guard lock(mutex_);
        auto it = items_.find(name);
        if (it != items_.end()) return it->second;
        auto data = std::make_shared<Data>(make());
        data->name = std::string(name);
        items_.emplace(std::string(name), data);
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
    return Sprite(CatalogueOf<SpriteData>().Get(name, [&] {
        SpriteData d;
        d.width = width;
        d.height = height;
        d.pixelsPerUnit = pixelsPerUnit;
        return d;
    }));
}

Font Font::Named(std::string_view name) {
    return Font(CatalogueOf<FontData>().Get(name, [] { return FontData{}; }));
}

AudioClip AudioClip::Named(std::string_view name, float lengthSeconds) {
    return AudioClip(CatalogueOf<AudioClipData>().Get(name, [&] {
        AudioClipData d;
        d.length = lengthSeconds;
        return d;
    }));
}

Material Material::Named(std::string_view name) {
    return Material(CatalogueOf<MaterialData>().Get(name, [] { return MaterialData{}; }));
}

}  // namespace engine
