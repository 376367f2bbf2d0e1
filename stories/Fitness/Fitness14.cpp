/*
 * Plays the coach's signs from correctMoves on a timed sequence while the two buttons append the
 * player's moves to moves. Check runs inside that sequence at the end of each beat and compares
 * the lists, so a missing, extra or wrong move leads to Res at that beat. Passing the last beat
 * locks the buttons and, a second later, swaps body for the exp objects and wins.
 */
#include "stories/Fitness/Fitness14.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Fitness14::Start() {
    btnUp->onPress.AddListener(this, &Fitness14::Up);
    btnDown->onPress.AddListener(this, &Fitness14::Down);
    coach_ = Tweens::NewSequence();
    // With waitDur at 1, the first sign shows at 1 s, is checked at 2 s and the next follows at
    // 2.5 s, so signs come 1.5 s apart.
    coach_.AppendInterval(waitDur);
    for (int i = 0; i < static_cast<int>(correctMoves.size()); ++i) {
        // The index is captured by value because the callbacks run long after the loop has ended.
        coach_.AppendCallback([this, i] {
            hand->SetSprite(correctMoves[i] == 0 ? handUp : handDown);
            ExtensionMethods::Play(fingerAudio, false);
        });
        coach_.AppendInterval(waitDur);
        coach_.AppendCallback([this, i] { Check(i); });
        coach_.AppendCallback([this] {
            hand->SetSprite(handIdle);
            ExtensionMethods::Play(fingerAudio, false);
        });
        coach_.AppendInterval(waitDur * 0.5f);
    }
}

void Fitness14::Up() {
    // Stays off for the whole swing out and back, 1 s at the default armDur. The tweens are
    // relative, so a second press midway would start from an arm already turned.
    btnUp->interactable = false;
    ExtensionMethods::Play(swishAudio, false);
    Tweens::LocalRotate(armL.get(), {0.0f, 0.0f, -45.0f}, armDur, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this] {
            if (!over) btnUp->interactable = true;
        });
    Tweens::LocalRotate(armR.get(), {0.0f, 0.0f, 45.0f}, armDur, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo);
    moves.push_back(0);
}

void Fitness14::Down() {
    btnDown->interactable = false;
    ExtensionMethods::Play(swishAudio, false);
    Tweens::LocalRotate(legR.get(), {0.0f, 0.0f, 45.0f}, armDur, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this] {
            if (!over) btnDown->interactable = true;
        });
    Tweens::LocalRotate(legL.get(), {0.0f, 0.0f, -45.0f}, armDur, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo);
    Tweens::AnchorPosY(body.get(), 100.0f, armDur).SetRelative().SetLoops(2, LoopType::Yoyo);
    moves.push_back(1);
}

// One move in the beat, and the coach's.
void Fitness14::Check(int i) {
    // The list is never cleared, so beat i needs exactly i + 1 entries: with {0, 1, 1, 0}, beat 1
    // passes only on {0, 1}. Testing the size first also keeps moves[i] within bounds.
    const bool passed = static_cast<int>(moves.size()) == i + 1 && moves[i] == correctMoves[i];
    if (!passed) {
        coach_.Kill();
        Res(0.0f);
        return;
    }
    if (i != static_cast<int>(correctMoves.size()) - 1) return;
    over = true;
    btnUp->interactable = false;
    btnDown->interactable = false;
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        body->gameObject()->SetActive(false);
        for (const Ref<GameObject>& e : exp) e->SetActive(true);
        Win(nullptr, 1.5f);
    });
}

}  // namespace game
