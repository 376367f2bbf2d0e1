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

// Lines drawn from dots to the four things; only the first four dots are the right ones.
class Level158 : public Behaviour {
public:
    Ref<Transform> canvas;
    Ref<Camera> cam;
    std::vector<Ref<ButtonExtended>> items;
    std::vector<int> lineMatches;
    std::vector<Ref<RectTransform>> lines;
    std::vector<Ref<ButtonExtended>> dots;
    std::vector<bool> isPressed;

    void MoveLineAt(RectTransform& line, Vector3 pos);
    void CheckWin();

protected:
    void Start() override;
    void Update() override;

private:
    bool Free(std::size_t i) const { return lineMatches[i] == -1; }
    void Reached(int item);
    void Win();
    void Fail();
};

}  // namespace game
