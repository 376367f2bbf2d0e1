/*
 * A pull on walletBtn wins the level: the press stores the pointer's place, and while the hold
 * lasts Update compares the pointer with it. A long enough pull in the accepted sector starts the
 * animation, and a timer brings the win.
 */
#include "puzzles/Level126.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level126::Start() {
    if (!walletBtn) return;
    walletBtn->onPress.AddListener([this] {
        walletHolding = true;
        walletStartVec = puzzles::PointerFraction();
    });
    walletBtn->onRelease.AddListener([this] { walletHolding = false; });
}

void Level126::Update() {
    if (over || !walletHolding) return;
    const Vector2 v = puzzles::PointerFraction() - walletStartVec;
    const float angle = puzzles::PullDirection(v);
    const float length = v.magnitude();
    base::Log::Info(fmt::format("{}|{}", angle, length));
    // The bounds are exclusive: a direction of 90 with length 0.2 passes, while 90 with 0.05 or 45
    // with 0.2 does not.
    if (angle > 45.0f && angle < 135.0f && length > 0.1f) {
        // Set before the timer starts, as the button may still be held and the next frame would
        // start a second win.
        over = true;
        if (auto* anim = GetComponent<Animator>()) anim->Play("anim");
        ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
            puzzles::WinByEffect(*this, puzzles::Under(*this));
            ExtensionMethods::Play(gulmeSes, false);
        });
    }
}

void Level126::ChangeBoySprite() {
    if (boyHead) boyHead->SetSprite(Strings::curLang() == Strings::Language::IN ? boyHappySprite_IN : boyHappySprite);
}

}  // namespace game
