#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// Walk the invisible ghost through the trap grid to the exit with four arrow buttons.
class Level280 : public Behaviour {
public:
    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };
    static constexpr int kColumns = 5, kRows = 6;

    std::vector<Ref<Button>> buttons;  // left, up, down, right
    Vector2 offsets{145, 135};         // one cell in canvas units; set in the scene
    Ref<RectTransform> ghost;
    Ref<Image> ghostImage;
    Cell ghostPos{0, 5};  // x to the right, y upwards; set in the scene
    std::array<std::array<bool, kRows>, kColumns> traps{};
    Vector2 ghostStartPos;

    void MoveAt(Cell p);

protected:
    void Start() override;

private:
    void SetButtons(bool on);
};

}  // namespace game
