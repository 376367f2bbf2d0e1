/*
 * Runs a puzzle that is solved once the faucet runs and the arrow is at index 1, in either order.
 * A faucet press shows the stream and checks back after a second, while a swipe flips the arrow at
 * once. Whichever of the two meets the second condition sets isDone and starts the steam sequence,
 * and from then on presses and swipes are ignored.
 */
#include "stories/HighSchool/HighSchool2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void HighSchool2::Start() {
    if (faucet) faucet->onPress.AddListener([this] { FaucetPressed(); });
}

void HighSchool2::FaucetPressed() {
    if (isDone) return;
    if (level::Shown(faucetWater)) {
        level::Show(faucetWater, false);
        level::Show(water, false);
        return;
    }
    level::Show(faucetWater, true);
    ExtensionMethods::Play(muslukAcma, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { FaucetRan(); });
}

void HighSchool2::FaucetRan() {
    // During the second's wait the faucet may have been closed again, or a swipe may have finished
    // the puzzle.
    if (isDone || !level::Shown(faucetWater)) return;
    level::Show(water, true);
    if (arrowState != 1) return;
    isDone = true;
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Steam(); });
}

void HighSchool2::ArrowSwiped() {
    if (isDone) return;
    const size_t to = arrowState == 1 ? 0 : 1;
    if (arrow && to < arrowPositions.size() && arrowPositions[to]) arrow->SetPosition(arrowPositions[to]->position());
    arrowState = static_cast<int>(to);
    if (arrowState == 1 && level::Shown(faucetWater)) {
        level::Show(water, true);
        isDone = true;
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Steam(); });
    }
    ExtensionMethods::Play(shift, false);
}

void HighSchool2::Steam() {
    level::Show(fog, true);
    ExtensionMethods::Play(buhar, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (reginas.size() < 2) return;
        level::Show(reginas[0], false);
        level::Show(reginas[1], true);
        level::Show(mirrorReflection, false);
        if (reginas[1] && reginaLastPos)
            Tweens::Move(reginas[1]->transform(), reginaLastPos->position(), 4.0f).SetEase(Ease::Linear);
        ExtensionMethods::Play(laugh, false);
        // Four seconds is also the length of her walk, so the win follows her arrival.
        ExtensionMethods::WaitAndDo(this, 4.0f, [this] { Win(nullptr, 1.5f); });
    });
}

}  // namespace game
