/*
 * Turns a mouth corner when its handle is held and pulled far enough upward, and wins a second
 * after both are turned. The press listeners store the start point and a holding flag; Update then
 * measures the pull each frame until over is set.
 */
#include "puzzles/Level169.h"

#include "engine/core/RectTransform.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level169::Start() {
    if (mouthLeftBtn) {
        mouthLeftBtn->onPress.AddListener([this] {
            mouthLeftHolding = true;
            mouthLeftStartVec = puzzles::PointerFraction();
        });
        mouthLeftBtn->onRelease.AddListener([this] { mouthLeftHolding = false; });
    }
    if (mouthRightBtn) {
        mouthRightBtn->onPress.AddListener([this] {
            mouthRightHolding = true;
            mouthRightStartVec = puzzles::PointerFraction();
        });
        mouthRightBtn->onRelease.AddListener([this] { mouthRightHolding = false; });
    }
}

Vector2 Level169::mouthLeftHoldVec() const { return puzzles::PointerFraction() - mouthLeftStartVec; }

Vector2 Level169::mouthRightHoldVec() const { return puzzles::PointerFraction() - mouthRightStartVec; }

bool Level169::Turn(bool holding, bool& done, Vector2 pull, const Ref<RectTransform>& corner) {
    if (!holding || done) return false;
    const float angle = puzzles::PullDirection(pull);
    // Straight up is 0 degrees. A pull of (0.06, 0.065) leans about 43 degrees and turns the
    // corner; (0.08, 0.075) leans about 47 and doesn't, nor does exactly 45.
    if (!(angle > -45.0f && angle < 45.0f && pull.magnitude() > 0.05f)) return false;
    done = true;
    if (corner) corner->SetLocalScale({1.5f, -1.5f, 1.0f});
    ExtensionMethods::Play(mouthSound, false);
    return true;
}

void Level169::Update() {
    if (over) return;
    // The single | runs both calls, so the right corner is still checked in a frame where the left
    // one turns.
    const bool turned = Turn(mouthLeftHolding, mouthLeftDone, mouthLeftHoldVec(), mouthLeft) |
                        Turn(mouthRightHolding, mouthRightDone, mouthRightHoldVec(), mouthRight);
    if (!turned || !mouthLeftDone || !mouthRightDone) return;
    over = true;
    puzzles::PlayClip(simleSound);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
