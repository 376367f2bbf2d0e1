/*
 * Finds the installed font files for a fixed list of faces and hands out SDL_ttf fonts made from
 * them. Construction opens one small probe font per face found. Character lookups ask those
 * probes, while drawing goes through Get, which opens sized fonts on demand and keeps them in a
 * map. Probes and sized fonts are separate handles, and the destructor closes both before it shuts
 * the engine down. A pointer from Get belongs to the cache, and a later Get may close it.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "base/Log.h"

namespace engine::render {

namespace {

struct FaceFiles {
    Face face;
    const char* regular;
    const char* bold;
    const char* script;  // the script HarfBuzz shapes the face's runs as
    bool collection;
};

// In the order characters look for a face. Debian's fonts-noto-core, fonts-noto-cjk and
// fonts-dejavu-core.
constexpr std::array<FaceFiles, 6> kFaces = {{
    {Face::Latin, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "Latn", false},
    {Face::Arabic, "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", nullptr, false},
    {Face::Thai, "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "Thai", false},
    {Face::Devanagari, "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "Deva", false},
    {Face::Ideographic, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "Hani", true},
    {Face::LastResort, "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", nullptr, false},
}};

// The search result is dereferenced unchecked, so a new Face needs a row in kFaces before it is
// asked for here.
const FaceFiles& FilesOf(Face face) {
    return *std::find_if(kFaces.begin(), kFaces.end(), [face](const FaceFiles& f) { return f.face == face; });
}

constexpr int kProbePixels = 16;
// Fonts open at once; more sizes than this (a text tweened through many sizes) drop the oldest.
constexpr std::size_t kMaxOpen = 48;

}  // namespace

int CollectionIndex(IdeographForms forms) {
    // The order of the faces inside Noto Sans CJK's collection.
    switch (forms) {
        case IdeographForms::Japanese: return 0;
        case IdeographForms::Korean: return 1;
        case IdeographForms::SimplifiedChinese: return 2;
        case IdeographForms::TraditionalChinese: return 3;
    }
    // Reached by a value outside the enumerators, which gets the same index as SimplifiedChinese.
    return 2;
}

std::vector<std::filesystem::path> Fonts::SearchFolders() {
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/dejavu"};
}

Fonts::Fonts() {
    if (TTF_Init() != 0) {
        base::Log::Warning(std::string("[Render] No font engine: ") + TTF_GetError());
        return;
    }
    auto find = [](const char* name) -> std::filesystem::path {
        std::error_code ec;
        for (const auto& folder : SearchFolders())
            if (std::filesystem::is_regular_file(folder / name, ec)) return folder / name;
        return {};
    };
    for (const FaceFiles& f : kFaces) {
        Files files{find(f.regular), find(f.bold), f.collection};
        if (files.regular.empty()) continue;
        // A face without a bold file draws bold text with its regular one, so Get has a path
        // either way.
        if (files.bold.empty()) files.bold = files.regular;
        // Index 0 is probed, so for the collection the glyph coverage is judged by its first font,
        // whichever forms are drawn later.
        TTF_Font* probe = TTF_OpenFontIndex(files.regular.c_str(), kProbePixels, 0);
        if (!probe) continue;
        faces_[f.face] = files;
        probes_[f.face] = probe;
    }
    if (faces_.empty()) base::Log::Warning("[Render] No fonts found: texts are not drawn (install fonts-noto-core)");
}

Fonts::~Fonts() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    for (auto& [face, font] : probes_) TTF_CloseFont(font);
    TTF_Quit();
}

std::optional<Face> Fonts::FaceFor(char32_t ch) const {
    for (const FaceFiles& f : kFaces) {
        auto it = probes_.find(f.face);
        if (it != probes_.end() && TTF_GlyphIsProvided32(it->second, ch)) return f.face;
    }
    return std::nullopt;
}

bool Fonts::Has(Face face, char32_t ch) const {
    auto it = probes_.find(face);
    return it != probes_.end() && TTF_GlyphIsProvided32(it->second, ch);
}

TTF_Font* Fonts::Get(Face face, int pixels, bool bold, IdeographForms forms) {
    auto files = faces_.find(face);
    if (files == faces_.end()) return nullptr;
    // Clamped before the key is built, so requests for 600 and 512 pixels share one entry.
    pixels = std::clamp(pixels, 1, 512);
    // Outside the collection the index is 0 whatever the forms, so they share one open font.
    const int index = files->second.collection ? CollectionIndex(forms) : 0;
    const Key key{face, pixels, bold, index};
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // A new key at 48 open fonts closes the whole cache, so callers fetch a font again instead of
    // holding it across another Get.
    if (open_.size() >= kMaxOpen) {
        for (auto& [k, font] : open_) TTF_CloseFont(font);
        open_.clear();
    }
    const auto& path = bold ? files->second.bold : files->second.regular;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixels, index);
    if (!font) return nullptr;
    // Texts reach the renderer in visual order (right-to-left ones already shaped by the text
    // layer), so every run is shaped left to right.
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    if (const char* script = FilesOf(face).script) TTF_SetFontScriptName(font, script);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_.emplace(key, font);
    return font;
}

}  // namespace engine::render
