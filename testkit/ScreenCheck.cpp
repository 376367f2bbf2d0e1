/*
 * Compares the texts visible on the current screen with the packaged text tables, and reports
 * those left in English, running off the screen or lying over each other. Both sides pass through
 * Comparable first, so they meet in one reduced form. The tables are read once and kept for the
 * process, while the screen is read anew at each call. To catch English that is in no table, call
 * ShownTexts with the game in English and hand the result to Problems after the language has
 * changed.
 */
#include "testkit/ScreenCheck.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/PackagedFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScreenContents.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"

namespace testkit {

namespace {

using game::Strings;

struct Tables {
    std::set<std::string> english;
    std::map<Strings::Language, std::set<std::string>> own;
    std::set<std::string> languageNames;
};

const Tables& Read() {
    // Built on the first call only, so the packaged files must be in place by then: without them
    // Table gives empty maps, and the empty sets would stay for the rest of the process.
    static const Tables tables = [] {
        Tables t;
        for (int n = 0; n < Strings::LanguageCount; ++n) {
            const auto lang = static_cast<Strings::Language>(n);
            const auto table = ScreenCheck::Table(lang);
            // Creates the entry even for a language whose table is empty, so that own.at in
            // Problems finds one for each language of this loop.
            auto& own = t.own[lang];
            for (const auto& [key, text] : table) {
                own.insert(ScreenCheck::Comparable(text));
                if (lang == Strings::Language::EN) t.english.insert(ScreenCheck::Comparable(text));
            }
            if (auto it = table.find("settings_english"); it != table.end())
                t.languageNames.insert(ScreenCheck::Comparable(it->second));
        }
        return t;
    }();
    return tables;
}

// A text of words, not a number with a sign ("x20", "5k"): two letters at least, or any letter
// outside ASCII.
bool HasWords(const std::string& text) {
    int letters = 0;
    // Unsigned, because std::isalpha is undefined for negative values and a signed char could
    // never reach 0x80.
    for (unsigned char c : text) {
        if (c >= 0x80) return true;
        letters += std::isalpha(c) != 0;
    }
    return letters >= 2;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::map<std::string, std::string> ScreenCheck::Table(Strings::Language language) {
    std::map<std::string, std::string> out;
    const engine::PackagedFiles* files = engine::PackagedFiles::Current();
    if (!files) return out;
    const auto json = base::Json::Parse(files->ReadText("strings_" + Strings::FileForm(language) + ".json"));
    for (const auto& [key, text] : json.items())
        if (text.is_string()) out[key] = text.get<std::string>();
    return out;
}

std::string ScreenCheck::Comparable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Numbers and placeholders alike: "Level 7" is the text "Level {0}".
        if (std::isdigit(c) || (c == '{' && text.find('}', i) != std::string::npos)) {
            // A placeholder jumps to its closing brace, and digits that follow are swallowed as
            // well, so "{0}", "7" and "120" each become a single #. "Level 120" thus gives "level
            // #". An opening brace with no closing one after it is kept as an ordinary character.
            i = c == '{' ? text.find('}', i) : i;
            while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
            out += '#';
        } else if (std::isspace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::tolower(c));
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

engine::Rect ScreenCheck::InkOnScreen(const engine::Text& text) {
    const auto boxes = text.LayoutCharacters();
    if (boxes.empty()) return {};
    float x0 = boxes.front().rect.xMin(), x1 = boxes.front().rect.xMax();
    float y0 = boxes.front().rect.yMin(), y1 = boxes.front().rect.yMax();
    for (const auto& b : boxes) {
        if (b.character == " ") continue;
        x0 = std::min(x0, b.rect.xMin()), x1 = std::max(x1, b.rect.xMax());
        y0 = std::min(y0, b.rect.yMin()), y1 = std::max(y1, b.rect.yMax());
    }
    const auto* canvas = text.gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    float sx0 = 1e9f, sy0 = 1e9f, sx1 = -1e9f, sy1 = -1e9f;
    // All four corners are needed, since a turned or mirrored text can have its extremes at any of
    // them: a text 100 by 20 turned by 90 degrees covers 20 by 100. The result is the upright box
    // around them.
    for (engine::Vector2 corner : {engine::Vector2(x0, y0), engine::Vector2(x0, y1), engine::Vector2(x1, y0),
                                   engine::Vector2(x1, y1)}) {
        const engine::Vector3 world = text.transform()->TransformPoint({corner.x, corner.y, 0.0f});
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
        sx0 = std::min(sx0, p.x), sx1 = std::max(sx1, p.x), sy0 = std::min(sy0, p.y), sy1 = std::max(sy1, p.y);
    }
    return engine::Rect::MinMaxRect(sx0, sy0, sx1, sy1);
}

std::set<std::string> ScreenCheck::ShownTexts() {
    std::set<std::string> out;
    for (const auto& t : engine::ScreenContents::VisibleTexts()) out.insert(Comparable(t.text));
    return out;
}

std::vector<std::string> ScreenCheck::Problems(const std::string& screen, const std::set<std::string>& englishShown) {
    const Tables& tables = Read();
    const Strings::Language lang = Strings::curLang();
    const std::string where = screen + " in " + Strings::FileForm(lang) + ": ";
    const auto& own = tables.own.at(lang);
    std::vector<std::string> problems;
    struct Seen {
        std::string object, text;
        engine::Rect ink;
    };
    std::vector<Seen> seen;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (const auto& shown : engine::ScreenContents::VisibleTexts()) {
        const std::string text = Comparable(shown.text);
        if (text.empty()) continue;
        // "Level 7" compares as "level #", which an English entry "Level {0}" matches; it is
        // reported unless the current language's own table has an entry of the same form.
        if (lang != Strings::Language::EN && HasWords(text) && (tables.english.count(text) || englishShown.count(text)) &&
            !own.count(text) && !tables.languageNames.count(text))
            problems.push_back(where + shown.object + " reads in English: " + Quoted(shown.text));
        // With no field there is no layout to measure, so such a text gets the English check
        // alone.
        if (!shown.field) continue;
        const engine::Rect ink = InkOnScreen(*shown.field);
        if (ink.width <= 0.0f) continue;
        constexpr float kSlack = 1.0f;
        if (ink.xMin() < -kSlack || ink.yMin() < -kSlack || ink.xMax() > w + kSlack || ink.yMax() > h + kSlack)
            problems.push_back(where + shown.object + " runs off the screen: " + Quoted(shown.text));
        for (const Seen& other : seen) {
            // The smaller end minus the larger start, negative for a gap: 10 to 50 against 45 to
            // 90 gives 5. Both axes must exceed the slack, so texts that touch or share up to one
            // pixel pass.
            const float ox = std::min(ink.xMax(), other.ink.xMax()) - std::max(ink.xMin(), other.ink.xMin());
            const float oy = std::min(ink.yMax(), other.ink.yMax()) - std::max(ink.yMin(), other.ink.yMin());
            if (ox > kSlack && oy > kSlack)
                problems.push_back(where + shown.object + " " + Quoted(shown.text) + " lies over " + other.object + " " +
                                   Quoted(other.text));
        }
        // Added after the loop, so that no text is compared with itself and each pair is looked at
        // once.
        seen.push_back({shown.object, shown.text, ink});
    }
    return problems;
}

}  // namespace testkit
