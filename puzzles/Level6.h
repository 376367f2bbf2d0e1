#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class AutoDestroySelf;

// Number the animals from the smallest up; the tree is no animal.
class Level6 : public Behaviour {
public:
    Ref<Button> fil, agac, fare, aslan, submit;
    std::vector<Ref<Transform>> numbers;  // markers 1 to 4
    PrefabOf<AutoDestroySelf> correctprefab, wrongprefab;

    int filSel = -1, agacSel = -1, fareSel = -1, aslanSel = -1;
    int lastNum = 0;

protected:
    void Start() override;

private:
    void Mark(const Ref<Button>& item, int& sel);
    void Submit();
};

}  // namespace game
