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

// A keypad of letters; the one letter to type depends on the language.
class Level136 : public Behaviour {
public:
    std::string correctValue_en = "G";
    std::string correctValue_tr = "E", correctValue_es = "E", correctValue_pt = "E", correctValue_de = "E",
                correctValue_it = "E", correctValue_ru = "E";
    Ref<Button> clear, submit;
    std::vector<Ref<Button>> buttons;
    Ref<Text> inputField;

    const std::string& input() const { return _input; }
    void SetInput(std::string value);
    const std::string& correctValue() const;

protected:
    void Start() override;

private:
    std::string _input;
};

}  // namespace game
