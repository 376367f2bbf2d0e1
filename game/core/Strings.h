#pragma once
// The localisation store: the current language, its text table and level lists (read from the
// packaged files "strings_{lang}.json" and "levels_{lang}.json"), and writing a localised text
// into a text field with the language's font and right-to-left shaping. Static, main thread.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "game/Prelude.h"
#include "game/Story.h"

namespace engine {
class PackagedFiles;
class Text;
}

namespace game {

class Strings {
public:
    enum class Language { EN, TR, ES, PT, DE, FR, IT, RU, CNS, VN, CNT, KR, PL, JP, TH, HI, IN, MS, AR, CZ, HU, RO };
    static constexpr int LanguageCount = 22;

    using TextTable = std::map<std::string, std::string, std::less<>>;
    using LevelLists = std::map<Story, std::vector<int>>;

    // Fixed on first read: the stored "lang" (a stored CNS reads as EN), else the device's
    // language. A stored number outside the enumeration counts as absent.
    static Language curLang();
    // Reads the new language's files first; only when they loaded is the language taken and
    // "lang" stored, then GameManager's level list is brought into range and OnLanguageChanged
    // raised. A failure to read leaves everything as it was and is passed on.
    static void SetCurLang(Language language);

    static const TextTable& cur();
    static const LevelLists& levels();
    // The text of a key, or null when the table lacks it.
    static const std::string* TryGet(std::string_view key);
    // The text of a key; std::out_of_range naming the key when the table lacks it (a data error).
    static const std::string& Get(std::string_view key);

    // Reads both files of the current language; a failure is passed on and the tables stay.
    static void Init();
    // Writes a localised text into a field with the right font (see the .cpp).
    static void SetText(engine::Text* field, const std::string& text, bool needAFix);
    // The formatting culture of the cached language ("en-US" before any language was read).
    static std::string GetCurrentCultureInfo();
    // Arabic joining forms and right-to-left order for display.
    static std::string FixArabic(const std::string& text);

    static base::Event<>& OnLanguageChanged();

    static std::string_view Name(Language language);
    // The file form: the name lower-cased ("en", "cns").
    static std::string FileForm(Language language);
    static std::optional<Language> FromNumber(int number);

    // One packaged file's contents; std::runtime_error naming the file for text that is no JSON
    // object, a text that is not a text, a level list that is not a list or a level id that is not
    // a whole number of int range. Stories this build does not know are skipped.
    static TextTable ParseTextTable(std::string_view text, std::string_view file);
    static LevelLists ParseLevelLists(std::string_view text, std::string_view file);
    // Reads every language's two files; the first problem (a missing file or one that does not
    // read), naming the file, or none.
    static std::optional<std::string> CheckFiles(const engine::PackagedFiles& files);

    // Tests start each engine run with nothing read.
    static void ResetForNewRun();

private:
    static bool IsMenuContext();
    static Language FirstStartChoice();
    static std::pair<TextTable, LevelLists> ReadFiles(Language language);
    static std::pair<TextTable, LevelLists> ReadFiles(const engine::PackagedFiles& files, Language language);
};

}  // namespace game
