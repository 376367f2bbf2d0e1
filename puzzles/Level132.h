#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// Four fruits numbered in order: apple, cherry, banana, grape.
class Level132 : public Behaviour {
public:
    std::vector<Ref<GameObject>> numbers;  // hidden badges 1, 2, 3, 4
    Ref<Button> elma, kiraz, muz, uzum, submit;
    int elmaSel = -1, kirazSel = -1, muzSel = -1, uzumSel = -1;
    int lastNum = 0;

protected:
    void Start() override;

private:
    void Pick(const Ref<Button>& fruit, int& place);
    void Submit();
};

}  // namespace game
