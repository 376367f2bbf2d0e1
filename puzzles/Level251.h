#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class DraggableItem;

// 5 and -5 merged into 0; the number that remains is the answer button.
class Level251 : public Behaviour {
public:
    static constexpr float kTapDistance = 20.0f;

    std::string finalValue = "0";
    std::vector<Ref<Button>> btns;  // 0 under the 5, 3 under the -5
    Ref<DraggableItem> five, minusFive;  // each with a text; the 5 with a trigger emitter
    bool isFive = false, isMinusFive = false;
    Vector2 startPoses[2];

    void Check(int index);

protected:
    void Start() override;

private:
    void Merge();
};

}  // namespace game
