/*
 * Runs a timed walk that the player must interrupt. Start records the start positions and hooks up
 * the events, then Res places everything and starts the walk. Reaching the end fails the level and
 * leads back to Res, while the banana's trigger contact ends it in a win; isDone decides between
 * the two endings.
 */
#include "stories/HighSchool/HighSchool5.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

using highschool::PutAt;
using highschool::Where;

void HighSchool5::Start() {
    // Read before Res below, which writes these positions back.
    meganStartPos = Where(meganTE ? meganTE->transform() : nullptr);
    bananaSp = Where(banana ? banana->transform() : nullptr);
    lidSp = Where(lid.get());
    if (trashLid)
        trashLid->DragStartedEvent.AddListener([this] {
            // Res leaves this flag set, so the bin sounds once however often the walk restarts.
            if (isPlayed) return;
            isPlayed = true;
            ExtensionMethods::Play(trashCan, false);
        });
    if (banana) banana->DragEndedEvent.AddListener([this] { ExtensionMethods::Play(yerlesme, false); });
    if (meganTE) meganTE->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Stepped(other); });
    Res();
}

void HighSchool5::Res() {
    if (!meganTE) return;
    Transform* walker = meganTE->transform();
    // A new walk replaces any that still runs.
    Tweens::Kill(walker);
    PutAt(walker, meganStartPos);
    if (banana) PutAt(banana->transform(), bananaSp);
    PutAt(lid.get(), lidSp);
    // Without a target she stays in place, and the level fails after the 6 s.
    const float endX = meganTargetPos ? meganTargetPos->position().x : walker->position().x;
    Tweens::MoveX(walker, endX, 6.0f).SetEase(Ease::Linear).OnComplete([this] {
        if (!isDone) reset_.Fail(*this, [this] { Res(); });
    });
}

void HighSchool5::Stepped(Collider2D& other) {
    if (reset_.Showing() || isDone || other.name() != "banana") return;
    isDone = true;
    Transform* walker = meganTE->transform();
    Tweens::Kill(walker);
    walker->gameObject()->SetActive(false);
    if (megan2) {
        megan2->transform()->SetPosition(walker->position());
        megan2->SetActive(true);
    }
    Win(nullptr, 1.5f);
    ExtensionMethods::Play(dusme, false);
}

}  // namespace game
