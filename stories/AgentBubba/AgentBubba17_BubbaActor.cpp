/*
 * Walks Bubba to his place in one second, sweating and swaying, and lays him down when he is hit,
 * which fails the level.
 */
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
    agentbubba::SweatLoop(sweatingContainer.get(), sweatingFrequency);
    runRotateSequence = agentbubba::SwayLoop(transform(), runRotateRef1.get(), runRotateRef2.get(), runRotateFrequency);
    MoveTo(transform(), sceneRef.get(), 1.0f).OnComplete([this] {
        // The sway has no end of its own here, so arrival has to stop it.
        if (runRotateSequence) runRotateSequence->Kill();
    });
}

void AgentBubba17_BubbaActor::Die() {
    MoveTo(transform(), fallRef.get(), 0.2f);
    // The failure hangs on the turn, which lasts as long as the move, so he is down first.
    RotateTo(transform(), fallRef.get(), 0.2f).OnComplete([this] { agentbubba::FailTask(levelActor.get(), 0.1f); });
}

}  // namespace game
