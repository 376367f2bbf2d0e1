/*
 * Runs a race that restarts until the hare trips. Start records the starting positions, wires the
 * swipe and the trip, then calls Go, which resets through Res and sends both runners off. The hare
 * finishing first fails the level and leads back to Go; the tortoise finishing after a trip wins
 * it.
 */
#include "puzzles/Level221.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

void ShellTakesHits(SwipeableItem* shell, bool on) {
    if (shell)
        if (auto* img = shell->GetComponent<Image>()) img->raycastTarget = on;
}

}  // namespace

void Level221::Start() {
    if (!rabbit || !kap || !shell) return;
    // Must be taken before Go, since Res puts the runners and the shell back from these.
    startPositions = {puzzles::WorldXY(rabbit.get()), puzzles::WorldXY(kap.get()), puzzles::WorldXY(shell->transform())};
    shell->onSwiped.AddListener([this] {
        puzzles::PlayClip(slideSound);
        // A shell already swiped takes no second swipe; Res turns this on again for the next race.
        ShellTakesHits(shell.get(), false);
        if (auto* rt = shell->GetComponent<RectTransform>()) Tweens::AnchorPosY(rt, 150.0f, 0.5f).SetRelative();
        isShellOut = true;
    });
    if (rabbitTE) rabbitTE->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        // Ends the run by its id, so the hare does not reach the finish and set off the fail.
        Tweens::Kill(rabbit);
        if (rabbitImage) rabbitImage->SetSprite(rabbitSuprised);
        Tweens::Rotate(rabbit.get(), {0.0f, 0.0f, -70.0f}, 0.3f);
        Tweens::MoveX(rabbit.get(), 200.0f, 0.3f).SetRelative();
        isRabbitFall = true;
        puzzles::PlayClip(rabbitFallSound);
    });
    Go();
}

void Level221::Go() {
    Res();
    Tweens::MoveX(rabbit.get(), rabbitTarget ? rabbitTarget->position().x : 0.0f, rabbitDur)
        .SetEase(Ease::Linear)
        .SetId(rabbit)
        .OnComplete([this] {
            ShellTakesHits(shell.get(), false);
            puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Go(); });
        });
    Tweens::MoveX(kap.get(), kapTarget ? kapTarget->position().x : 0.0f, kapDur)
        .SetEase(Ease::Linear)
        .SetId(kap)
        .OnComplete([this] {
            // With the default times the hare is home at 2 s and the tortoise at 4 s, so without a
            // trip this arrival must not win.
            if (!isRabbitFall || !rabbitTarget) return;
            if ((rabbit->position() - rabbitTarget->position()).magnitude() <= 0.00001f) return;
            puzzles::PlayClip(victorySound);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        });
}

void Level221::Res() {
    Tweens::Kill(rabbit);
    Tweens::Kill(kap);
    rabbit->SetPosition({startPositions[0].x, startPositions[0].y, 0.0f});
    kap->SetPosition({startPositions[1].x, startPositions[1].y, 0.0f});
    shell->transform()->SetPosition({startPositions[2].x, startPositions[2].y, 0.0f});
    isShellOut = false;
    ShellTakesHits(shell.get(), true);
}

void Level221::LateUpdate() {
    // Until the swipe the shell rides along at the tortoise's x and keeps its own y. Start may
    // have returned early with these unset, hence the checks.
    if (isShellOut || !shell || !kap) return;
    Vector3 p = shell->transform()->position();
    p.x = kap->position().x;
    shell->transform()->SetPosition(p);
}

}  // namespace game
