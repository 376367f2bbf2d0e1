#include "stories/AgentBubba/AgentBubba17_BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba17_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(sceneRef, fallRef, sweatingContainer, runRotateRef1, runRotateRef2, levelActor) &&
           sweatingContainer->childCount() >= 1;
}

void AgentBubba17_BubbaActor::Start() {
    if (sweatingContainer) {
        Sequence sweat = Tweens::NewSequence();
        for (bool shown : {true, false})
            for (Transform* drop : sweatingContainer->children()) {
                Ref<Transform> d = drop;
                sweat.AppendCallback([d, shown] { agentbubba::SetShown(d.get(), shown); }).AppendInterval(sweatingFrequency);
            }
        sweat.SetLoops(-1);
    }
    if (runRotateRef1 && runRotateRef2) {
        transform()->SetEulerAngles(runRotateRef1->eulerAngles());
        const float f = runRotateFrequency;
        Sequence tilt = Tweens::NewSequence();
        tilt.AppendInterval(f).Append(RotateTo(transform(), runRotateRef2.get(), f));
        tilt.AppendInterval(f).Append(RotateTo(transform(), runRotateRef1.get(), f));
        tilt.SetLoops(-1);
        runRotateSequence = tilt;
    }
    MoveTo(transform(), sceneRef.get(), 1.0f).OnComplete([this] {
        if (runRotateSequence) runRotateSequence->Kill();
    });
}

void AgentBubba17_BubbaActor::Die() {
    MoveTo(transform(), fallRef.get(), 0.2f);
    RotateTo(transform(), fallRef.get(), 0.2f).OnComplete([this] { agentbubba::FailTask(levelActor.get(), 0.1f); });
}

}  // namespace game
