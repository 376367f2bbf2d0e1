/*
 * Changes Bubba to his surprised look by swapping the eye and mouth pictures and turning his arm.
 */
#include "stories/AgentBubba/AgentBubba4_BubbaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool AgentBubba4_BubbaActor::ReferencesSet() const { return agentbubba::AllSet(eye1, eye2, mouth1, mouth2, arm, armRef); }

void AgentBubba4_BubbaActor::Surprise() {
    SetShown(eye1.get(), false);
    SetShown(eye2.get(), true);
    SetShown(mouth1.get(), false);
    SetShown(mouth2.get(), true);
    // armRef serves as a pose: the arm turns to its rotation over 0.2 s.
    if (arm && armRef) agentbubba::RotateTo(arm->transform(), armRef->transform(), 0.2f);
}

}  // namespace game
