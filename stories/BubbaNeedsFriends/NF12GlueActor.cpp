/*
 * Keeps the zzz drifting between two points from the start, and on processing takes the glue to
 * two marks, blinking the drop and showing a glue point at each. The flag it then sets on Bubba
 * turns his next try at the ladder from a fall into a climb.
 */
#include "stories/BubbaNeedsFriends/NF12GlueActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF12BubbaActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

void NF12GlueActor::Start() {
    InteractableObjectsActorAbstract::Start();
    ZZZLoop();
}

void NF12GlueActor::ZZZLoop() {
    if (!zzz || !zzzRef1 || !zzzRef2) return;
    zzz->SetPosition(zzzRef1->position());
    zzzSequence = Tweens::NewSequence();
    zzzSequence.Append(Tweens::Move(zzz.get(), zzzRef2->position(), 3.0f).SetEase(Ease::Linear));
    zzzSequence.SetLoops(-1);
}

void NF12GlueActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    GlueIt();
}

void NF12GlueActor::GlueIt() {
    Sequence s = Tweens::NewSequence();
    for (size_t mark = 0; mark < 2; ++mark) {
        // Either list may be shorter than two; the missing entry becomes null and the sequence
        // keeps both rounds.
        Transform* at = mark < gluePointRefs.size() ? gluePointRefs[mark].get() : nullptr;
        s.Append(MoveTo(transform(), at, 0.2f));
        s.Append(RotateTo(transform(), at, 0.15f));
        // The drop blinks twice.
        for (int blink = 0; blink < 4; ++blink) {
            // Steps 0 and 2 show the drop, 1 and 3 hide it, 0.15 s apart, so it ends hidden after
            // 0.45 s.
            const bool shown = blink % 2 == 0;
            s.AppendCallback([this, shown] { SetShown(glueDrop.get(), shown); });
            if (blink < 3) s.AppendInterval(0.15f);
        }
        Ref<GameObject> point = mark < gluePoints.size() ? gluePoints[mark] : Ref<GameObject>();
        s.AppendCallback([point] { SetShown(point.get(), true); });
        if (mark == 0) s.AppendInterval(0.15f);
    }
    // Set only after the second mark: a Bubba sent to the ladder before this moment still falls.
    s.AppendCallback([this] {
        if (bubbaActor) bubbaActor->isLadderGlued = true;
    });
    s.AppendInterval(0.15f);
    s.Append(MoveTo(transform(), glueRef2.get(), 0.2f));
    s.Join(RotateTo(transform(), glueRef2.get(), 0.2f));
}

}  // namespace game
