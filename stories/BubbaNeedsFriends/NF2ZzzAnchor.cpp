/*
 * Loops the sleep sign from zzzRef1 to zzzRef2 at a steady 3 s a pass, provided the sign and its
 * starting point are set.
 */
#include "stories/BubbaNeedsFriends/NF2ZzzAnchor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void NF2ZzzAnchor::Start() {
    if (!zzz || !zzzRef1) return;
    zzz->SetPosition(zzzRef1->position());
    zzzSequence = Tweens::NewSequence();
    zzzSequence.Append(agentbubba::MoveTo(zzz.get(), zzzRef2.get(), 3.0f).SetEase(Ease::Linear));
    zzzSequence.SetLoops(-1);
}

}  // namespace game
