/*
 * Turns a delivered ball into an endless run of jumps and judges a single throw by the jumper's
 * height. BallTouched swaps the standing andy1 for andy2 and starts Jump, which starts itself
 * again on landing until Throw sets over. LateUpdate keeps the arm, and the ball while isInHand
 * holds, at fixed offsets from andy2. Throw records the outcome in win, which the landing callback
 * reads to choose the face.
 */
#include "stories/Prison/Prison3.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison3::Start() {
    ballY = ball0->gameObject()->rectTransform()->anchoredPosition().y;
    // Offsets are taken from the scene's layout before anything moves: ball (0, -60) less andy2
    // (0, -350) gives (0, 290).
    ballOffset = ball->anchoredPosition() - andy2->anchoredPosition();
    armOffset = arm->anchoredPosition() - andy2->anchoredPosition();
    ball0->OnTriggerEnter2d.AddListener(this, &Prison3::BallTouched);
    andyBtn->onPress.AddListener([this] { Throw(); });
    ExtensionMethods::WaitAndDo(this, 10.0f, [this] {
        if (level::Shown(andy1)) level::Show(hand1, true);
    });
}

void Prison3::LateUpdate() {
    // Throw clears isInHand before it starts the ball's flight, since this line would otherwise
    // pull the ball back each frame.
    if (isInHand) ball->SetAnchoredPosition(andy2->anchoredPosition() + ballOffset);
    arm->SetAnchoredPosition(andy2->anchoredPosition() + armOffset);
}

void Prison3::BallTouched(Collider2D& other) {
    if (other.name() != "ballTrig") return;
    level::Show(hand1, false);
    AudioManager::PlaySnap();
    ball0->gameObject()->SetActive(false);
    andy1->SetActive(false);
    andy2->gameObject()->SetActive(true);
    arm->gameObject()->SetActive(true);
    ball->gameObject()->SetActive(true);
    Jump();
    jumpStartTime = Time::time();
}

void Prison3::Jump() {
    ExtensionMethods::Play(jumpAudio, false);
    // Two yoyo loops are 1 s up and 1 s down, so a throw in mid-air still lets him land before
    // andy1 returns.
    Tweens::AnchorPosY(andy2.get(), andy2Y, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        if (!over) {
            Jump();
            return;
        }
        andy1->SetActive(true);
        andy2->gameObject()->SetActive(false);
        arm->gameObject()->SetActive(false);
        if (win) ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    });
    ExtensionMethods::WaitAndDo(this, 0.4f, [this] {
        // jumpStartTime is set once, at the first jump. Checks fall at about 0.4, 2.4, 4.4 and 6.4
        // s, so the hint first shows in the fourth jump.
        if (Time::time() - jumpStartTime <= 5.0f) return;
        level::Show(hand2, true);
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { level::Show(hand2, false); });
    });
}

void Prison3::Throw() {
    andyBtn->interactable = false;
    over = true;
    isInHand = false;
    // With the scene's andy2Y of -150 the limit is -200: from -350 he must have risen at least 150
    // of the 200 units.
    if (andy2->anchoredPosition().y < andy2Y - 50.0f) {
        ExtensionMethods::Play(failAudio, false);
        Tweens::AnchorJump(ball.get(), ballTargetWrong->anchoredPosition(), jumpY, 1, speed).SetEase(Ease::Linear);
        Res(1.5f);
        return;
    }
    ExtensionMethods::Play(successAudio1, false);
    win = true;
    Tweens::AnchorJump(ball.get(), ballTarget->anchoredPosition(), jumpY, 1, speed)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            ExtensionMethods::Play(successAudio2, false);
            Tweens::AnchorPosY(ball.get(), ballY, 1.0f).SetEase(Ease::Linear);
            ExtensionMethods::ReplaceWith(guys1.get(), guys2.get());
            Win(nullptr, 2.5f);
        });
}

}  // namespace game
