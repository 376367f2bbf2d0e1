#pragma once
// The system fonts the game draws its 22 languages with: one face per script family (Latin with
// Cyrillic, Greek and Vietnamese; Arabic; Thai; Devanagari; Chinese, Japanese and Korean), a
// last-resort face, and a cache of them opened at pixel sizes. A character is drawn with the
// first face that has it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"

struct _TTF_Font;

namespace engine::render {

enum class Face { Latin, Arabic, Thai, Devanagari, Ideographic, LastResort };

class Fonts {
public:
    // Looks for the font files in the system's font folders; a face without a file is left out.
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Whether any face was found (no face: texts are not drawn).
    bool any() const { return !faces_.empty(); }
    // The first face that has a glyph for the character; none when no face has it.
    std::optional<Face> FaceFor(char32_t ch) const;
    bool Has(Face face, char32_t ch) const;
    // The face opened at a pixel size (em height), kept for later calls; null when it cannot open.
    _TTF_Font* Get(Face face, int pixels, bool bold, IdeographForms forms);

    // The folders searched, in order.
    static std::vector<std::filesystem::path> SearchFolders();

private:
    struct Files {
        std::filesystem::path regular, bold;
        bool collection = false;  // a collection of the ideographic forms
    };
    std::map<Face, Files> faces_;
    std::map<Face, _TTF_Font*> probes_;
    using Key = std::tuple<Face, int, bool, int>;
    std::map<Key, _TTF_Font*> open_;
};

// The faces' index in the ideographic collection for the forms.
int CollectionIndex(IdeographForms forms);

}  // namespace engine::render
