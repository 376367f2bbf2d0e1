/*
 * Sends a monkey round four places as TomSide touches it, and drops a coconut on a press. The
 * press wins only with the monkey at index 1 and TomSide in specialPos; after a miss the coconut
 * returns to its start. The flags monkeyMoving and coconutMoving keep a second slide or drop from
 * starting during the first.
 */
#include "stories/Tom/Tom16.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom16::Start() {
    ExtensionMethods::Play(monkeyScreamAudio, false);
    if (coconut) coconutStartPos = coconut->anchoredPosition();
    if (coconutButton) coconutButton->onPress.AddListener(this, &Tom16::OnCoconut);
    // Stay events repeat while the two touch, so a TomSide left on the monkey pushes it on again
    // once monkeyMoving clears.
    if (monkey)
        monkey->OnTriggerStay2d.AddListener([this](Collider2D& other) {
            if (other.name() == "TomSide") MoveMonkey();
        });
    if (specialPos) {
        specialPos->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() == "TomSide") isCatOnSpecialPos = true;
        });
        specialPos->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "TomSide") isCatOnSpecialPos = false;
        });
    }
}

void Tom16::MoveMonkey() {
    if (monkeyMoving || monkeyPoses.size() < 4 || !monkey) return;
    ExtensionMethods::Play(slideAudio, false);
    monkeyMoving = true;
    // The index changes before the 0.5 s slide ends, so OnCoconut has to check monkeyMoving as
    // well. The places wrap round: from 3, (3 + 1) % 4 gives 0.
    monkeyCurPos = (monkeyCurPos + 1) % 4;
    Tweens::Move(monkey->transform(), monkeyPoses[monkeyCurPos]->position(), 0.5f).OnComplete([this] {
        monkeyMoving = false;
    });
}

void Tom16::OnCoconut() {
    if (coconutMoving || monkeyMoving || !coconut) return;
    coconutMoving = true;
    ExtensionMethods::Play(coconutAudio2, false);
    if (monkeyCurPos == 1 && isCatOnSpecialPos) {
        Tweens::AnchorPos(coconut.get(), coconutTargetPosWin->anchoredPosition(), 0.5f).OnComplete([this] {
            ExtensionMethods::Play(coconutAudio, false);
            if (monkey) monkey->gameObject()->SetActive(false);
            level::Show(monkeyDizzy, true);
            level::Win(transform(), 1.0f);
        });
        // coconutMoving stays set after a hit, so later presses do nothing.
        return;
    }
    // Without TomSide on the spot, the monkey slides from index 1 to 2 while the coconut falls.
    if (monkeyCurPos == 1) MoveMonkey();
    Miss();
}

void Tom16::Miss() {
    Tweens::AnchorPos(coconut.get(), coconutTargetPos->anchoredPosition(), 0.5f).OnComplete([this] {
        coconutMoving = false;
        coconut->SetAnchoredPosition(coconutStartPos);
    });
}

}  // namespace game
