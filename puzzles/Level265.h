#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;

// Draw a line from a dot to each of four pictures; only the first four dots may be used.
class Level265 : public Behaviour {
public:
    Ref<Transform> canvas;  // its x scale turns world distances into canvas units
    Ref<Camera> cam;
    std::vector<Ref<ButtonExtended>> items;  // with their pictures; 0 to 3 are checked
    std::vector<int> lineMatches;            // per line, the item at its end or -1
    std::vector<Ref<RectTransform>> lines;   // pivot at their dot
    std::vector<Ref<ButtonExtended>> dots;   // in the order of lines
    std::vector<bool> isPressed;

protected:
    void Start() override;
    void Update() override;

private:
    void Reached(int item);
    void DrawLine(RectTransform& line, Vector3 worldPoint) const;
    void Check();
    void Reset();
    bool Free(int line) const { return isPressed[line] && lineMatches[line] < 0; }
};

}  // namespace game
