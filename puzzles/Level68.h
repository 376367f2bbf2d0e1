#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A keypad of the current language's letters: the answer is a short word.
class Level68 : public Behaviour {
public:
    std::vector<Ref<Button>> buttons, buttons_ru;
    Ref<GameObject> buttonsParent, buttonsRUParent;
    Ref<Button> clear, submit;
    Ref<Text> inputField;
    std::string correctValue_en = "G";
    int maxLength = 6;
    std::string correctValue_tr = "E", correctValue_es = "E", correctValue_pt = "E", correctValue_de = "E",
                correctValue_it = "E", correctValue_fr = "E", correctValue_vn = "E", correctValue_pl = "E",
                correctValue_in = "E", correctValue_ms = "E";
    // Only Cyrillic letters can be typed in Russian.
    std::string correctValue_ru = "Е";

    static constexpr const char* russianAlphabet = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

    // The answer of the current language.
    const std::string& correctValue() const;
    const std::string& input() const { return input_; }
    void SetInput(std::string value);

protected:
    void Start() override;

private:
    std::string input_;
};

}  // namespace game
