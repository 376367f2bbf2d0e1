/*
 * Moves the captain one cell at a time over a four by four board and judges each cell once she has
 * landed on it. A swipe goes to Move, which drops steps off the board, switches swiping off,
 * records the new cell and starts a slide whose end calls Arrived. There a ring may change her
 * sprite, which is also the record of the colour she wears, and then the tile and the goal are
 * checked. Swiping comes back only if the level has not ended.
 */
#include "stories/CaptainMary/CaptainMary19.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"

namespace game {

bool CaptainMary19::Holds(const std::vector<Vector2Int>& cells, Vector2Int c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// Counts row by row, x being the column and y the row: index 6 gives {2, 1}.
CaptainMary19::Vector2Int CaptainMary19::ToVec(int i) { return {i % 4, i / 4}; }

void CaptainMary19::Start() {
    maryI = mary->GetComponent<Image>();
    for (int i = 0; i < static_cast<int>(posesArray.size()); ++i) {
        const Vector3 at = posesArray[i]->position();
        const Vector2Int c = ToVec(i);
        poses[c.x][c.y] = {at.x, at.y};
    }
    const Dir order[] = {Dir::right, Dir::up, Dir::left, Dir::down};
    // The place in swipeOptions alone decides the direction: option 0 moves right, option 3 down.
    for (int k = 0; k < 4 && k < static_cast<int>(mary->swipeOptions.size()); ++k) {
        const Dir dir = order[k];
        mary->swipeOptions[k].onSwiped.AddListener([this, dir] { Move(dir); });
    }
}

void CaptainMary19::Move(Dir dir) {
    Vector2Int target = maryPos;
    switch (dir) {
        case Dir::left: --target.x; break;
        case Dir::right: ++target.x; break;
        case Dir::up: --target.y; break;
        case Dir::down: ++target.y; break;
    }
    if (target.x < 0 || target.x > 3 || target.y < 0 || target.y > 3) return;
    mary->SetEnabled(false);
    maryPos = target;
    ExtensionMethods::Play(slideAudio, false);
    const Vector2 to = poses[target.x][target.y];
    Tweens::Move(mary->transform(), {to.x, to.y, 0.0f}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Arrived(); });
}

bool CaptainMary19::TakeColour(const std::vector<Vector2Int>& circles, const Sprite& colour) {
    if (!Holds(circles, maryPos) || maryI->sprite() == colour) return false;
    maryI->SetSprite(colour);
    Instantiate(expPrefab, mary->transform()->position(), Quaternion::identity(), transform());
    ExtensionMethods::Play(changeAudio, false);
    return true;
}

// Rings come before tiles, and taking a colour skips the tile check. On a cell that is both a blue
// ring and a red tile, a red captain turns blue and survives, while a blue one has nothing to take
// and fails.
void CaptainMary19::Arrived() {
    const bool changed =
        TakeColour(blueCircles, blue) || TakeColour(redCircles, red) || TakeColour(brownCircles, brown);
    if (!changed) {
        if (Holds(browns, maryPos)) {
            if (maryI->sprite() != brown) Fail(2.0f);
        } else if (Holds(reds, maryPos)) {
            if (maryI->sprite() != red) Fail(0.0f);
        } else if (Holds(blues, maryPos)) {
            if (maryI->sprite() != blue) Fail(0.0f);
        }
    }
    // Fail sets over, so a lost captain leaves here with swiping still off.
    if (over) return;
    if (maryPos == Vector2Int{3, 3}) {
        ExtensionMethods::Play(winAudio, false);
        over = true;
        Tweens::Move(mary->transform(), end->position(), 1.0f);
        Win(nullptr, 2.5f);
        return;
    }
    mary->SetEnabled(true);
}

void CaptainMary19::Fail(float delay) {
    over = true;
    Res(delay);
    Instantiate(exp2Prefab, mary->transform()->position(), Quaternion::identity(), transform());
    ExtensionMethods::Play(expAudio, false);
    RectTransform* picture = maryI->transform()->asRect();
    Tweens::AnchorPos(picture, {-5000.0f, 5000.0f}, 450.0f).SetSpeedBased().SetEase(Ease::Linear);
    Tweens::Rotate(picture, {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::WorldAxisAdd)
        .SetLoops(-1, LoopType::Restart)
        .SetEase(Ease::Linear);
}

}  // namespace game
