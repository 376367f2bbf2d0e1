/*
 * Runs a race that the hare wins on the default times, unless the player slides the shell off and
 * presses the rocket below. Start stores the starting places, wires shell and rocket, then calls
 * Go, which resets through Res and launches both runs. The hare's arrival fails the attempt and
 * leads back to Go; the rocket stops the hare and wins.
 */
#include "puzzles/Level185.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// While the shell catches touches it shields the rocket; switched off, a tap reaches the button
// underneath.
void ShellCatches(const Ref<SwipeableItem>& shell, bool on) {
    if (!shell) return;
    if (auto* img = shell->GetComponent<Image>()) img->raycastTarget = on;
}

}  // namespace

void Level185::Start() {
    // Res reads these back by index, so both lists must keep the order hare, turtle, shell.
    pos = {puzzles::WorldXY(rabbit.get()), puzzles::WorldXY(kap.get()),
           puzzles::WorldXY(shell ? shell->transform() : nullptr)};
    if (shell) shell->onSwiped.AddListener([this] {
        puzzles::PlayClip(slideSound);
        ShellCatches(shell, false);
        Tweens::AnchorPosY(shell->gameObject()->rectTransform(), 150.0f, 0.5f).SetRelative();
        // From here LateUpdate stops carrying the shell with the turtle.
        isShellOut = true;
        if (rocketBtn) rocketBtn->interactable = true;
    });
    if (rocketBtn) rocketBtn->onPress.AddListener([this] {
        rocketBtn->interactable = false;
        for (const Ref<GameObject>& f : fires) {
            if (!f) continue;
            f->SetActive(true);
            Tweens::Scale(f->transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        }
        if (rabbit) {
            // This ends the run together with its OnComplete, which would otherwise fail the
            // attempt.
            Tweens::Kill(rabbit.get());
            if (rabbitShock) rabbitShock->SetActive(true);
        }
        if (kap) {
            Tweens::Kill(kap.get());
            if (auto* rt = kap->gameObject()->rectTransform())
                Tweens::AnchorPosX(rt, 5000.0f, 1000.0f).SetSpeedBased();
        }
        puzzles::PlayClip(rocketSound);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
    Go();
}

void Level185::Go() {
    Res();
    if (rabbit && rabbitTarget)
        Tweens::MoveX(rabbit.get(), rabbitTarget->position().x, rabbitDur)
            .SetEase(Ease::Linear)
            .SetId(rabbit.get())
            .OnComplete([this] {
                // The hare is home first: the race starts again once the cross has gone.
                if (rocketBtn) rocketBtn->interactable = false;
                ShellCatches(shell, false);
                puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Go(); });
            });
    if (kap && kapTarget) Tweens::MoveX(kap.get(), kapTarget->position().x, kapDur).SetEase(Ease::Linear).SetId(kap.get());
}

void Level185::Res() {
    // The old runs must end first, or they would drag the racers away from the places set below.
    if (rabbit) Tweens::Kill(rabbit.get());
    if (kap) Tweens::Kill(kap.get());
    Transform* things[] = {rabbit.get(), kap.get(), shell ? shell->transform() : nullptr};
    for (int i = 0; i < 3 && i < static_cast<int>(pos.size()); ++i)
        if (things[i]) things[i]->SetPosition({pos[i].x, pos[i].y, 0.0f});
    isShellOut = false;
    ShellCatches(shell, true);
    if (rocketBtn) rocketBtn->interactable = true;
}

void Level185::LateUpdate() {
    if (isShellOut || !shell || !kap) return;
    // Only x is copied; the shell keeps its own height.
    Vector3 p = shell->transform()->position();
    p.x = kap->position().x;
    shell->transform()->SetPosition(p);
}

}  // namespace game
