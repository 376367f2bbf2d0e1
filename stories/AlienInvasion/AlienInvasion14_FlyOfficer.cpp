/*
 * Builds one endless tween in Start: out to flyRef, a pause, then back to the position held at
 * startup.
 */
#include "stories/AlienInvasion/AlienInvasion14_FlyOfficer.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion14_FlyOfficer::Start() {
    startPos = transform()->position();
    Sequence s = Tweens::NewSequence();
    if (falling) {
        s.Append(agentbubba::MoveTo(transform(), flyRef.get(), flySequenceTime).SetEase(Ease::Linear));
        s.AppendInterval(flyDelay);
        // The zero-length move jumps back, so the return is never seen.
        s.Append(Tweens::Move(transform(), startPos, 0.0f));
        s.SetLoops(-1);
        fallSequence = s;
        return;
    }
    s.Append(agentbubba::MoveTo(transform(), flyRef.get(), flySequenceTime));
    s.AppendInterval(flyDelay);
    // With the defaults a round takes 2 + 0.5 + 2 = 4.5 s.
    s.Append(Tweens::Move(transform(), startPos, flySequenceTime));
    s.SetLoops(-1);
    flySequence = s;
}

}  // namespace game
