/*
 * Moves between the start position and refPoint in a loop, resting for smokeDelay at either end.
 * Both are local positions, so refPoint needs the same parent; without a refPoint nothing moves.
 */
#include "stories/AlienInvasion/AlienInvasion17_SmokeActor.h"

#include "engine/tween/Tweens.h"

namespace game {

void AlienInvasion17_SmokeActor::Start() {
    startPos = transform()->localPosition();
    if (!refPoint) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMove(transform(), refPoint->localPosition(), smokeMoveDuration));
    s.AppendInterval(smokeDelay);
    s.Append(Tweens::LocalMove(transform(), startPos, smokeMoveDuration));
    s.AppendInterval(smokeDelay);
    s.SetLoops(-1);
    smokeSequence = s;
}

}  // namespace game
