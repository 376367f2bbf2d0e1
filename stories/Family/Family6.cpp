/*
 * Plays a copying game in which the player must repeat five arm swings in step. Start builds the
 * whole demonstration as a paused sequence, and Pop sets it going when the comb touches the
 * balloon. Swing records each press in moves, and the sequence calls Check after every
 * demonstrated swing to compare the record so far, which either restarts the level, lets the
 * sequence run on or wins.
 */
#include "stories/Family/Family6.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family6::Start() {
    if (bebe && bebeStartPos) Tweens::AnchorPos(bebe.get(), bebe->anchoredPosition(), baloonMoveDur).From(bebeStartPos->anchoredPosition());
    if (balon) Tweens::LocalRotate(balon.get(), {0.0f, 0.0f, baloonTargetRot}, baloonMoveDur).SetEase(Ease::Linear);

    // Mum's five swings, each followed by a pause and the check of dad's copy.
    sequence_ = Tweens::NewSequence();
    sequence_.AppendInterval(waitDur);
    // 1 is right and 0 is left, as in Swing. Check holds the same list in kMoves, and the two must
    // stay equal.
    const std::array<int, 5> sides{1, 0, 1, 1, 0};
    for (int k = 1; k <= 5; ++k) {
        const bool right = sides[static_cast<size_t>(k - 1)] == 1;
        Transform* arm = right ? momArmR.get() : momArmL.get();
        sequence_.AppendCallback([this] { ExtensionMethods::Play(swishAudio, false); });
        // Two yoyo loops take the arm out and back, so a swing lasts twice armDur. The player has
        // that time plus waitDur to answer before the check.
        if (arm) sequence_.Append(Tweens::Rotate(arm, {0.0f, 0.0f, right ? 45.0f : -45.0f}, armDur).SetLoops(2, LoopType::Yoyo));
        sequence_.AppendInterval(waitDur);
        sequence_.AppendCallback([this, k] { Check(k); });
    }
    sequence_.Pause();

    if (comb) comb->OnTriggerEnter2d.AddListener(this, &Family6::Pop);
    if (btnL) btnL->onPress.AddListener([this] { Swing(btnL.get(), armL.get(), -45.0f, 0); });
    if (btnR) btnR->onPress.AddListener([this] { Swing(btnR.get(), armR.get(), 45.0f, 1); });
}

void Family6::Pop(Collider2D& other) {
    if (other.gameObject()->name() != "balon" || !balon) return;
    ExtensionMethods::Play(boomAudio, false);
    ExtensionMethods::ReplaceWith(balon->gameObject(), boom ? boom->gameObject() : nullptr);
    if (boom) {
        boom->SetPosition(comb->transform()->position());
        boom->SetLocalScale({0.0f, 0.0f, 0.0f});
        Tweens::Scale(boom.get(), 1.5f, boomDur).SetEase(Ease::OutExpo).SetLoops(2, LoopType::Yoyo);
    }
    sequence_.Play();
}

void Family6::Swing(ButtonExtended* btn, Transform* arm, float angle, int move) {
    // The button stays off until the arm is back, so one swing cannot be recorded twice.
    btn->interactable = false;
    ExtensionMethods::Play(swishAudio, false);
    moves.push_back(move);
    if (!arm) return;
    Tweens::Rotate(arm, {0.0f, 0.0f, angle}, armDur).SetLoops(2, LoopType::Yoyo).OnComplete([this, btn] {
        // The last swing may end after the win, and must not switch the button on again.
        if (!over) btn->interactable = true;
    });
}

// Dad's presses so far must be exactly the first k of mum's swings.
void Family6::Check(int k) {
    constexpr int kMoves[] = {1, 0, 1, 1, 0};
    // At k = 2 only {1, 0} passes: {1} is too late, {1, 0, 1} runs ahead and {1, 1} is the wrong
    // arm. The size is tested first, which also keeps the comparison within kMoves.
    const bool right = static_cast<int>(moves.size()) == k && std::equal(moves.begin(), moves.end(), kMoves);
    if (!right) {
        // Stops the remaining swings and checks from running while the level restarts.
        sequence_.Kill();
        level::Restart(*this, resetted);
        return;
    }
    if (k < 5) return;
    over = true;
    if (btnL) btnL->interactable = false;
    if (btnR) btnR->interactable = false;
    ExtensionMethods::ReplaceWith(faceSad.get(), faceHappy.get());
    level::Win(transform(), 1.0f);
}

}  // namespace game
