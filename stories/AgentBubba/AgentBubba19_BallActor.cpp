/*
 * Plays the ball's path as one sequence of separate X and Y tweens, from the shelf to the guard
 * and on to its resting place. The guard is hit from inside the sequence, at the moment of
 * contact.
 */
#include "stories/AgentBubba/AgentBubba19_BallActor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba19_GuardActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba19_BallActor::ReferencesSet() const {
    return agentbubba::AllSet(ball, ballFallRef1, ballFallRef2, ballFallRef3, guardActor) && ballFallRef1->childCount() >= 1;
}

std::optional<Sequence> AgentBubba19_BallActor::PlayBallFallSequence(float f1, float b, float f2, float h, float d) {
    if (!ball || !ballFallRef1 || !ballFallRef2 || !ballFallRef3) return std::nullopt;
    // Stops tweens still running on the ball, which would otherwise fight the new path.
    Tweens::Kill(ball.get());
    // The points are read once here; moving the references later does not bend a sequence under
    // way.
    const Vector3 p1 = ballFallRef1->position(), p2 = ballFallRef2->position(), p3 = ballFallRef3->position();
    Transform* t = ball.get();
    Sequence s = Tweens::NewSequence();
    // Steady X with accelerating Y makes the drop a curve, not a straight line.
    s.Insert(0.0f, Tweens::MoveX(t, p1.x, f1).SetEase(Ease::Linear));
    s.Insert(0.0f, Tweens::MoveY(t, p1.y, f1).SetEase(Ease::InQuad));
    Ref<Transform> flash = ballFallRef1->childCount() >= 1 ? ballFallRef1->GetChild(0) : nullptr;
    s.InsertCallback(f1, [this, flash] {
        if (guardActor) guardActor->GetHit();
        agentbubba::SetShown(flash.get(), true);
    });
    s.InsertCallback(f1 + 0.05f, [flash] { agentbubba::SetShown(flash.get(), false); });
    // The ball rests on the guard for the 0.05 s of the flash. With the shelf's timings it leaves
    // at 0.225 + 0.05 = 0.275 s.
    const float t1 = f1 + 0.05f;
    // The rebound clears the higher point by 15% of the sideways distance: heights 260 and 80 with
    // 220 between them give 260 + 33 = 293.
    const float peak = std::max(p1.y, p2.y) + 0.15f * std::fabs(p2.x - p1.x);
    s.Insert(t1, Tweens::MoveX(t, p2.x, 2.0f * b).SetEase(Ease::Linear));
    s.Insert(t1, Tweens::MoveY(t, peak, b).SetEase(Ease::OutQuad));
    const float t2 = t1 + 2.0f * b;
    s.Insert(t2, Tweens::MoveY(t, p2.y, b).SetEase(Ease::InQuad));
    s.Insert(t2, Tweens::MoveX(t, p3.x, f2).SetEase(Ease::Linear));
    s.Insert(t2, Tweens::MoveY(t, p3.y, f2).SetEase(Ease::InQuad));
    const float t3 = t2 + f2;
    s.Insert(t3, Tweens::MoveY(t, p3.y + h, d).SetEase(Ease::OutQuad));
    s.Insert(t3 + d, Tweens::MoveY(t, p3.y, d).SetEase(Ease::InQuad));
    return s;
}

}  // namespace game
