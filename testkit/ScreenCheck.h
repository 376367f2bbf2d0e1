#pragma once
// What a player would find wrong with the texts of the open screen, read as the player sees it
// (only what no pop-up covers, laid out as the text field lays it out): a text in English on a
// screen in another language, a text that runs off the screen, two texts over each other.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "game/core/Strings.h"

namespace engine {
class Text;
}

namespace testkit {

class ScreenCheck {
public:
    // What the screen shows, each text as compared (letter case and spacing left out).
    static std::set<std::string> ShownTexts();
    // The problems of the open screen, one line each naming the screen, the language and the
    // text. englishShown: what the same screen showed in English (ShownTexts), which the
    // packaged English texts join as the English ones; in English the English check is off.
    // A text with no letter (a number, a price) and one that the language's own table holds (a
    // name it keeps) or the name of a language (the picker's) is never English.
    static std::vector<std::string> Problems(const std::string& screen, const std::set<std::string>& englishShown = {});
    // Where the text field's characters lie on the screen (empty for no characters).
    static engine::Rect InkOnScreen(const engine::Text& text);
    // A text as compared: letter case and spacing left out, a number the same as a placeholder.
    static std::string Comparable(const std::string& text);
    // A language's packaged text table.
    static std::map<std::string, std::string> Table(game::Strings::Language language);
};

}  // namespace testkit
