#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class SwipeableItem;

// A man led through a small maze by swipes while a zombie mirrors him up and down.
class Level255 : public Behaviour {
public:
    enum class Dir { Left, Right, up, Down };
    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };
    static constexpr int kColumns = 4, kRows = 5;
    static constexpr Cell kGoal{3, 4};

    Sprite manHappySprite;
    Ref<RectTransform> man, zombie;  // the man with his picture
    float horMoveLength = 191.0f, verMoveLength = 175.0f;
    Ref<SwipeableItem> item;
    Cell manPos{2, 0}, zombiePos{2, 4};
    const Cell manStartPos{2, 0}, zombieStartPos{2, 4};
    Vector2 manStartPosReal, zombieStartPosReal;

    // A step from the cell in the direction stays in the grid and crosses no wall.
    static bool CanMove(Cell from, Dir dir);
    void Move(Dir dir);

protected:
    void Start() override;
};

}  // namespace game
