/*
 * GetHappy slides the actor to its end point over 0.4 s and swaps the normal picture for the happy
 * one on completion, so the old look lasts the whole way.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_NedActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon16_NedActor::ReferencesSet() const { return agentbubba::AllSet(normal, happy, endPosRef); }

void QuestForZorbelDragon16_NedActor::GetHappy() {
    agentbubba::MoveTo(transform(), endPosRef.get(), 0.4f).OnComplete([this] {
        agentbubba::SetShown(normal.get(), false);
        agentbubba::SetShown(happy.get(), true);
    });
}

}  // namespace game
