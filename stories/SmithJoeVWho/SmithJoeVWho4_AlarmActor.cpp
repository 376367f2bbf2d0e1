/*
 * Blinks the sign: one looping sequence flips its active state, waits 0.7 s and begins again for
 * as long as it runs.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho4_AlarmActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void SmithJoeVWho4_AlarmActor::Start() {
    alarmSequence = Tweens::NewSequence();
    alarmSequence.AppendCallback([this] {
        if (sign) sign->SetActive(!sign->activeSelf());
    });
    alarmSequence.AppendInterval(0.7f);
    alarmSequence.SetLoops(-1);
}

}  // namespace game
