/*
 * Plays out a single throw at a hoop, whose result is fixed at the moment of the throw. Throw
 * reads the hoop's scale, carries the verdict through Jack's jump and hands over to Scored or
 * Missed, each a chain in which the end of one arc starts the next. The chains share jumpY, the
 * height BallTo reads when it is called, so a new height must be set before the call. Both chains
 * end by setting over, then calling Win or Res.
 */
#include "stories/PromDates/PromDates6.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates6::Start() {
    if (pinchableHoops)
        pinchableHoops->PinchStartedEvent.AddListener([this] { ExtensionMethods::Play(bulut_appear, false); });
    // Replaces the header's 200. Only the first arc of a miss flies this low, because Scored sets
    // its own height before its first arc.
    jumpY = 10.0f;
    if (jack) jack->onSwiped.AddListener([this] { Throw(); });
}

// Without a target the ball hops on the spot, so the chain still completes and reaches its end.
// The ball itself must exist; Throw checks that before either chain starts.
Tween PromDates6::BallTo(const Ref<RectTransform>& target, float seconds) {
    const Vector2 end = target ? target->anchoredPosition() : ball->anchoredPosition();
    return Tweens::AnchorJump(ball.get(), end, jumpY, 1, seconds).SetEase(Ease::Linear);
}

void PromDates6::Throw() {
    if (over || !jack) return;
    // over stays false until the last arc lands, so this is what keeps a second swipe from
    // starting another throw.
    jack->SetEnabled(false);
    jackFrom_ = jack->transform()->position();
    ExtensionMethods::Play(swish, false);
    // The hoop's size when Jack jumps decides the shot.
    const bool scores = pinchableHoops && pinchableHoops->transform()->localScale().x > 1.0f;
    if (scores) {
        pinchableHoops->SetEnabled(false);
        if (hoopFrontImage) {
            hoopFrontImage->transform()->SetLocalScale(pinchableHoops->transform()->localScale());
            hoopFrontImage->SetEnabled(true);
        }
    }
    promdates::MoveTo(jack->transform(), jackJumpTarget.get(), 0.3f).SetEase(Ease::Linear).OnComplete([this, scores] {
        Tweens::Move(jack->transform(), jackFrom_, 0.3f).SetEase(Ease::Linear);
        if (!ball) return;
        if (scores) {
            Scored();
        } else {
            Missed();
        }
    });
}

void PromDates6::Scored() {
    jumpY = 100.0f;
    // At speed 1 the win call comes 0.3 + 1.2 + 1.0 = 2.5 s after the throw.
    BallTo(ballTargetSuccesfull1, 1.2f * speed).OnComplete([this] {
        ExtensionMethods::Play(bug_appear, 0.3f);
        jumpY = 200.0f;
        BallTo(ballTargetSuccesfull2, 1.0f * speed).OnComplete([this] {
            ball->SetParent(transform(), true);
            if (tiffanyNormal && tiffanyHappy) ExtensionMethods::ReplaceWith(tiffanyNormal.get(), tiffanyHappy.get());
            if (jackWin) ExtensionMethods::ReplaceWith(jack->gameObject(), jackWin.get());
            ExtensionMethods::Play(jack_yes, false);
            ExtensionMethods::Play(laugh, false);
            over = true;
            Win(nullptr, 1.5f);
        });
    });
}

// Tiffany falls 0.3 + 0.8 + 1.0 = 2.1 s after the throw, and the fail call follows the third arc
// at 3.1 s.
void PromDates6::Missed() {
    BallTo(ballTarget1, 0.8f * speed).OnComplete([this] {
        ExtensionMethods::Play(ziplama, false);
        jumpY = 200.0f;
        BallTo(ballTarget2, 1.0f * speed).OnComplete([this] {
            ExtensionMethods::Play(crash, false);
            level::Show(tiffanyStanding, false);
            level::Show(tiffanyLying, true);
            promdates::Switch(jackNormalFace, false);
            promdates::Switch(jackSadFace, true);
            jumpY = 250.0f;
            BallTo(ballTarget3, 1.0f * speed).OnComplete([this] {
                over = true;
                Res(1.0f);
            });
        });
    });
}

}  // namespace game
