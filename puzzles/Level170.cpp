/*
 * Opens the curtain to the side its held handle is pulled, then wins a second and a half later.
 * The press stores the start point, and Update measures the pull from it each frame.
 */
#include "puzzles/Level170.h"

#include "engine/core/GameObject.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level170::Start() {
    if (!mouthLeftBtn) return;
    mouthLeftBtn->onPress.AddListener([this] {
        mouthLeftHolding = true;
        mouthLeftStartVec = puzzles::PointerFraction();
    });
    mouthLeftBtn->onRelease.AddListener([this] { mouthLeftHolding = false; });
}

Vector2 Level170::mouthLeftHoldVec() const { return puzzles::PointerFraction() - mouthLeftStartVec; }

void Level170::Update() {
    if (!mouthLeftHolding || over) return;
    const Vector2 v = mouthLeftHoldVec();
    if (v.magnitude() <= 0.05f) return;
    const float a = puzzles::PullDirection(v);
    // Left is negative: (-0.1, 0) reads -90 degrees and opens the left curtain. A steep pull such
    // as (0.1, 0.12), about 40 degrees, opens neither.
    if (a > -135.0f && a < -45.0f)
        Open(curtainWinLeft);
    else if (a > 45.0f && a < 135.0f)
        Open(curtainWinRight);
}

void Level170::Open(const Ref<GameObject>& curtain) {
    // Stops Update from opening again while the finger is still down.
    over = true;
    puzzles::PlayClip(curtainSound);
    auto show = [](const Ref<GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    show(fronBlack, false);
    show(curtainLose, false);
    show(curtain, true);
    show(wamipreLose, false);
    show(wampireWin, true);
    show(kidLose, false);
    show(kidWin, true);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game
