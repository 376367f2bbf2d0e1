#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class SwipeableItem;

// The painted floor of the temple: the captain is swiped from tile to tile; a ring of paint gives
// her its colour, and a coloured tile takes her only in its own colour. The far corner wins.
class CaptainMary19 : public LevelBase {
public:
    enum class Dir { left = 0, right = 1, up = 2, down = 3 };
    struct Vector2Int {
        int x = 0;
        int y = 0;
        friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
    };

    AudioClip expAudio;
    AudioClip winAudio;
    AudioClip changeAudio;
    AudioClip slideAudio;
    std::vector<Ref<RectTransform>> posesArray;
    std::array<std::array<Vector2, 4>, 4> poses{};
    Ref<SwipeableItem> mary;
    Vector2Int maryPos;
    Sprite blue, red, brown;
    Prefab expPrefab;
    Prefab exp2Prefab;
    Ref<Image> maryI;
    std::vector<Vector2Int> blueCircles, redCircles, brownCircles;
    std::vector<Vector2Int> blues, reds, browns;
    Ref<RectTransform> end;

    void Move(Dir dir);
    static Vector2Int ToVec(int i);

protected:
    void Start() override;

private:
    void Arrived();
    // A circle of a colour she does not wear yet: she takes it.
    bool TakeColour(const std::vector<Vector2Int>& circles, const Sprite& colour);
    void Fail(float delay);
    static bool Holds(const std::vector<Vector2Int>& cells, Vector2Int c);
};

}  // namespace game
