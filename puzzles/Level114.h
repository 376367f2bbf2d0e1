#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class TriggerEmitter;

// A keyboard with a letter fallen out; which letter depends on the language.
class Level114 : public Behaviour {
public:
    std::vector<Ref<Button>> buttons;
    Ref<TriggerEmitter> g_en, g_tr, g_de;
    Ref<GameObject> gPlaced_en, gPlaced_tr, gPlaced_de;

protected:
    void Start() override;

private:
    void Wire(const Ref<TriggerEmitter>& letter, const Ref<GameObject>& placed);
};

}  // namespace game
