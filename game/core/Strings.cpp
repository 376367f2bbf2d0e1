/*
 * Keeps the language choice, that language's texts and its level lists in one static record that
 * fills on first use. A read through Get, TryGet, cur or levels settles the language if needed,
 * derives two file names from it, parses both JSON files and stores the results together. Parsing
 * finishes before anything is stored, so an error on the way leaves the earlier tables standing.
 * Writing into a text field needs the language alone: it picks a font from GameManager's tables by
 * weight and scene, then hands over the text, shaped for Arabic where asked.
 */
#include "game/core/Strings.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <array>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/StringUtil.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/io/PackagedFiles.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/bidi/Bidi.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

// Indexed unchecked by the enumerator's value, so the order must match Language entry for entry.
// CNS has the value 8 and reads the ninth name, which in lower case gives strings_cns.json. One
// name too few would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, Strings::LanguageCount> kNames = {
    "EN", "TR", "ES", "PT", "DE", "FR", "IT", "RU", "CNS", "VN", "CNT",
    "KR", "PL", "JP", "TH", "HI", "IN", "MS", "AR", "CZ", "HU", "RO"};

const std::set<std::string, std::less<>> kMenuScenes = {
    "StartScreen", "StartScreen_Backup", "Shop",      "Settings",        "Levels",     "WheelScreen",
    "OtherGames",  "BonusScreen",        "NextLevel", "LevelRate",       "LoadingScreen", "ComingSoonLevel",
    "FinalLevel",  "LevelTemplate",      "SplashScene", "InitializeScene", "LoaderScene"};

struct State {
    std::optional<Strings::Language> curLang;
    std::optional<Strings::TextTable> cur;
    std::optional<Strings::LevelLists> levels;
    base::Event<> onLanguageChanged;
    std::string ctxScene;
    bool ctxIsMenu = true;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation can already use it.
State& S() {
    static State state;
    return state;
}

engine::StaticState resetStrings{[] { Strings::ResetForNewRun(); }};

}  // namespace

std::string_view Strings::Name(Language language) { return kNames[static_cast<size_t>(language)]; }

std::string Strings::FileForm(Language language) { return base::StringUtil::ToLowerInvariant(Name(language)); }

// Guards the cast, since Name does not check its index: 21 gives RO, while 22 and -1 give none.
std::optional<Strings::Language> Strings::FromNumber(int number) {
    if (number < 0 || number >= LanguageCount) return std::nullopt;
    return static_cast<Language>(number);
}

void Strings::ResetForNewRun() {
    auto& s = S();
    s.curLang.reset();
    s.cur.reset();
    s.levels.reset();
    s.onLanguageChanged.RemoveAllListeners();
    s.ctxScene.clear();
    s.ctxIsMenu = true;
}

base::Event<>& Strings::OnLanguageChanged() { return S().onLanguageChanged; }

// A device language without a case here gets EN. HI and MS are never picked from the device and
// come in through a stored number or SetCurLang.
Strings::Language Strings::FirstStartChoice() {
    using engine::SystemLanguage;
    switch (engine::Application::systemLanguage()) {
        case SystemLanguage::Arabic: return Language::AR;
        case SystemLanguage::Czech: return Language::CZ;
        case SystemLanguage::French: return Language::FR;
        case SystemLanguage::German: return Language::DE;
        case SystemLanguage::Hungarian: return Language::HU;
        case SystemLanguage::Indonesian: return Language::IN;
        case SystemLanguage::Italian: return Language::IT;
        case SystemLanguage::Japanese: return Language::JP;
        case SystemLanguage::Korean: return Language::KR;
        case SystemLanguage::Polish: return Language::PL;
        case SystemLanguage::Portuguese: return Language::PT;
        case SystemLanguage::Romanian: return Language::RO;
        case SystemLanguage::Russian: return Language::RU;
        case SystemLanguage::Spanish: return Language::ES;
        case SystemLanguage::Thai: return Language::TH;
        case SystemLanguage::Turkish: return Language::TR;
        case SystemLanguage::Vietnamese: return Language::VN;
        case SystemLanguage::ChineseTraditional: return Language::CNT;
        default: return Language::EN;
    }
}

Strings::Language Strings::curLang() {
    auto& s = S();
    if (!s.curLang) {
        std::optional<Language> stored;
        if (engine::PlayerPrefs::HasKey("lang")) stored = FromNumber(engine::PlayerPrefs::GetInt("lang"));
        // An empty optional compares unequal to CNS, so an absent or out-of-range number goes on
        // to the device's language: a stored 8 becomes EN, a stored 40 becomes the
        // FirstStartChoice result.
        if (stored == Language::CNS) stored = Language::EN;
        s.curLang = stored ? *stored : FirstStartChoice();
    }
    return *s.curLang;
}

namespace {

// A packaged file's JSON object; the error names the file.
nlohmann::json ParseObject(std::string_view text, std::string_view file) {
    nlohmann::json json;
    try {
        json = base::Json::Parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string(file) + ": " + e.what());
    }
    // Valid JSON such as [1, 2] parses without error, and items() would then walk it with the
    // positions as keys, so the type is checked here for both callers.
    if (!json.is_object()) throw std::runtime_error(std::string(file) + " is not a JSON object");
    return json;
}

}  // namespace

Strings::TextTable Strings::ParseTextTable(std::string_view text, std::string_view file) {
    TextTable table;
    // Kept in a named variable because items() only refers to the object it walks; called on the
    // returned temporary, it could leave the loop with a dangling reference.
    const nlohmann::json json = ParseObject(text, file);
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) throw std::runtime_error(std::string(file) + ": the text of \"" + key + "\" is not a text");
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

Strings::LevelLists Strings::ParseLevelLists(std::string_view text, std::string_view file) {
    LevelLists lists;
    const nlohmann::json json = ParseObject(text, file);
    for (const auto& [name, ids] : json.items()) {
        // Decided before the value is looked at, so an unknown story is skipped even when its
        // value is malformed.
        auto story = ParseStory(name);
        if (!story) continue;  // a story this build does not know
        if (!ids.is_array()) throw std::runtime_error(std::string(file) + ": the levels of " + name + " are not a list");
        std::vector<int> list;
        list.reserve(ids.size());
        for (const auto& id : ids) {
            // Only whole numbers of int range: 1.5 or 1e10 would be cut to some other level.
            const bool fits = id.is_number_unsigned() ? id.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                                      : id.is_number_integer() && id.get<std::int64_t>() >= INT_MIN &&
                                                            id.get<std::int64_t>() <= INT_MAX;
            // 3000000000 is held as unsigned and exceeds INT_MAX, -7 takes the signed branch and
            // passes, 1.5 is no integer and fails. Unsigned values are compared as such because
            // 18446744073709551615 read as int64 would come out as -1 and slip through.
            if (!fits)
                throw std::runtime_error(std::string(file) + ": the level id " + id.dump() + " of " + name +
                                         " is not a whole number of int range");
            list.push_back(static_cast<int>(id.get<std::int64_t>()));
        }
        lists[*story] = std::move(list);
    }
    return lists;
}

std::pair<Strings::TextTable, Strings::LevelLists> Strings::ReadFiles(const engine::PackagedFiles& files,
                                                                     Language language) {
    const std::string form = FileForm(language);
    const std::string strings = "strings_" + form + ".json", levels = "levels_" + form + ".json";
    TextTable table = ParseTextTable(files.ReadText(strings), strings);
    LevelLists lists = ParseLevelLists(files.ReadText(levels), levels);
    return {std::move(table), std::move(lists)};
}

std::pair<Strings::TextTable, Strings::LevelLists> Strings::ReadFiles(Language language) {
    engine::PackagedFiles* files = engine::PackagedFiles::Current();
    if (!files) throw std::logic_error("No packaged files to read the texts from");
    return ReadFiles(*files, language);
}

// Parses into results that are thrown away, so the cached state is untouched. It covers all 22
// numbers, including languages FirstStartChoice cannot pick, and stops at the first failure.
std::optional<std::string> Strings::CheckFiles(const engine::PackagedFiles& files) {
    for (int n = 0; n < LanguageCount; ++n) {
        try {
            ReadFiles(files, static_cast<Language>(n));
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    return std::nullopt;
}

// When this throws during a lazy load, the tables stay empty and the next access tries again.
void Strings::Init() {
    auto [table, lists] = ReadFiles(curLang());
    S().cur = std::move(table);
    S().levels = std::move(lists);
}

// Reloads and notifies even when the language is already the current one. Pointers and references
// obtained earlier from TryGet or Get point into the old table and end here, so callers must copy
// texts they want to keep.
void Strings::SetCurLang(Language language) {
    auto [table, lists] = ReadFiles(language);
    auto& s = S();
    s.curLang = language;
    engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
    s.cur = std::move(table);
    s.levels = std::move(lists);
    // Comes after the new tables are in place, so level list code and listeners that ask this
    // class already get the new language.
    if (GameManager* gm = GameManager::instance()) gm->InitLevelList();
    s.onLanguageChanged.Invoke();
}

const Strings::TextTable& Strings::cur() {
    if (!S().cur) Init();
    return *S().cur;
}

const Strings::LevelLists& Strings::levels() {
    if (!S().levels) Init();
    return *S().levels;
}

const std::string* Strings::TryGet(std::string_view key) {
    const auto& table = cur();
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

const std::string& Strings::Get(std::string_view key) {
    if (const std::string* text = TryGet(key)) return *text;
    throw std::out_of_range("The text table has no key '" + std::string(key) + "'");
}

// Reads the cached value directly rather than through curLang(), so asking for the culture never
// fixes the language. The codes differ from the language names: IN is id-ID and CZ is cs-CZ.
std::string Strings::GetCurrentCultureInfo() {
    auto& s = S();
    if (!s.curLang) return "en-US";
    switch (*s.curLang) {
        case Language::TR: return "tr-TR";
        case Language::ES: return "es-ES";
        case Language::AR: return "ar-SA";
        case Language::CNS:
        case Language::CNT: return "zh-CN";
        case Language::CZ: return "cs-CZ";
        case Language::DE: return "de-DE";
        case Language::FR: return "fr-FR";
        case Language::IN: return "id-ID";
        case Language::IT: return "it-IT";
        case Language::JP: return "ja-JP";
        case Language::KR: return "ko-KR";
        case Language::MS: return "ms-MY";
        case Language::PL: return "pl-PL";
        case Language::PT: return "pt-PT";
        case Language::RU: return "ru-RU";
        case Language::TH: return "th-TH";
        case Language::VN: return "vi-VN";
        default: return "en-US";
    }
}

std::string Strings::FixArabic(const std::string& text) { return engine::text::ShapeRightToLeft(text); }

bool Strings::IsMenuContext() {
    auto& s = S();
    const std::string& active = SceneManager::GetActiveScene().name();
    // SetText asks this on each call that finds a GameManager, so the set is searched only when
    // the active scene's name has changed.
    if (active != s.ctxScene) {
        s.ctxScene = active;
        s.ctxIsMenu = kMenuScenes.count(active) > 0;
    }
    return s.ctxIsMenu;
}

void Strings::SetText(engine::Text* field, const std::string& text, bool needAFix) {
    if (!field) return;
    GameManager* gm = GameManager::instance();
    Language lang = curLang();
    if (gm) {
        bool menu = IsMenuContext();
        // A menu table is used only if it has an entry for this language; otherwise the ordinary
        // one serves menus too. Bold and regular are decided separately.
        const auto& boldTable = menu && gm->fontsBoldMenu.ContainsKey(lang) ? gm->fontsBoldMenu : gm->fontsBold;
        const auto& regularTable =
            menu && gm->fontsRegularMenu.ContainsKey(lang) ? gm->fontsRegularMenu : gm->fontsregular;
        const bool exactlyBold = field->fontStyle() == engine::FontStyle::Bold;
        // A field counts as bold by its style or by already holding a font from a bold table. The
        // second test matters on repeated calls, since a branch below sets the style to Normal
        // after giving the field a bold font.
        const bool isBold =
            gm->fontsBold.ContainsValue(field->font()) || gm->fontsBoldMenu.ContainsValue(field->font()) || exactlyBold;
        const Font* chosen = (isBold ? boldTable : regularTable).Find(lang);
        if (chosen) {
            if (const auto* mapped = gm->fontMaps.Find(*chosen)) {
                field->SetFont(mapped->font);
                field->SetFontStyle(engine::FontStyle::Bold);
            } else if (exactlyBold) {
                if (const Font* bold = boldTable.Find(lang)) field->SetFont(*bold);
                field->SetFontStyle(engine::FontStyle::Normal);
            } else if (!(field->font() == *chosen)) {
                field->SetFont(*chosen);
            }
        }
    }
    std::string value = text;
    // U+00A0 (no-break space) becomes a plain space.
    value = base::StringUtil::Replace(value, "\u00A0", " ");
    if (auto* rtl = field->gameObject()->GetComponent<engine::RightToLeftText>()) {
        // The component gets the unshaped text, and the return keeps FixArabic from being applied
        // as well, whatever needAFix says.
        rtl->SetOriginalText(value);
        return;
    }
    if (needAFix && lang == Language::AR && !value.empty()) value = FixArabic(value);
    field->SetText(value);
}

}  // namespace game
