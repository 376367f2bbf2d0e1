#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Three syllables tapped in order spell the word.
class Level125 : public Behaviour {
public:
    Ref<Text> t;
    Ref<Button> vic, to, ry;

protected:
    void Start() override;

private:
    void Fail(const Ref<Button>& at);
    void Show(const char* key1, const char* key2 = nullptr, const char* key3 = nullptr);
};

}  // namespace game
