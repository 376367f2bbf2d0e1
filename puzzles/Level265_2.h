#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class Line;

// Join the dots until each has two lines, then pull the middle dot out of line.
class Level265_2 : public Behaviour {
public:
    Ref<RectTransform> canvas;  // handed to every line
    float midDotMinY = 100.0f;  // set in the scene
    Ref<RectTransform> midDot;  // with its draggable item
    std::vector<Ref<ButtonExtended>> dots;
    std::vector<int> dotConnections;
    std::vector<bool> isHovering;
    PrefabOf<Line> linePrefab;
    Ref<Line> curLine;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Pressed(int dot);
    void Released(int dot);
};

}  // namespace game
