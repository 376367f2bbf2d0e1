/*
 * Opens a wallet in two stages: a held pull unlocks it, then a click wins. Pressing stores where
 * the pull starts, and Update measures the pull each frame while the wallet is held. Once it is
 * long enough and in the right direction, Update enables the Button whose click shows the money.
 */
#include "puzzles/Level66.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

// Has meaning only after a press has stored the starting point.
Vector2 Level66::walletHoldVector() const { return puzzles::PointerFraction() - walletStartVec; }

void Level66::Start() {
    if (!walletBtn) return;
    walletBtn->onPress.AddListener(
        [this] {
            walletHolding = true;
            walletStartVec = puzzles::PointerFraction();
        },
        {.owner = lifeToken()});
    walletBtn->onRelease.AddListener([this] { walletHolding = false; }, {.owner = lifeToken()});
    if (auto* button = walletBtn->GetComponent<Button>())
        button->onClick.AddListener(
            [this, button] {
                if (newMoneys) newMoneys->SetActive(true);
                button->SetInteractable(false);
                walletBtn->gameObject()->SetActive(false);
                puzzles::WinByEffect(*this, puzzles::Under(*this), 2.0f);
            },
            {.owner = lifeToken()});
}

void Level66::Update() {
    if (!walletHolding || over) return;
    const Vector2 v = walletHoldVector();
    const float angle = puzzles::PullDirection(v);
    // The limits themselves do not count: a pull at -45 with length 0.1 opens the wallet, one at
    // exactly -90 does not.
    if (angle <= kMinAngle || angle >= kMaxAngle || v.magnitude() <= kMinLength) return;
    over = true;
    // The scene leaves this Button disabled, so no click can win before the pull is done.
    if (auto* button = walletBtn->GetComponent<Button>()) button->SetInteractable(true);
    if (auto* anim = walletBtn->GetComponent<Animator>()) anim->Play("anim");
    if (auto* zip = GetComponent<AudioSource>()) zip->Play();
}

}  // namespace game
