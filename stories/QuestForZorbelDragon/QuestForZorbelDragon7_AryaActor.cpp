/*
 * Switches Arya's pictures: her face goes from rest to scared to glad, and her right arm changes
 * between empty and holding the shield.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon7_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(eyeBrow1, eyeBrow2, mouth1, mouth2, mouth3, rightArm, rightShieldArm);
}

void QuestForZorbelDragon7_AryaActor::GetScared() { quest::ScaredFace(eyeBrow1.get(), eyeBrow2.get(), mouth1.get(), mouth2.get()); }

// mouth1 is not passed here, so a glad face counts on GetScared having dealt with it before.
void QuestForZorbelDragon7_AryaActor::GetHappy() { quest::GladFace(eyeBrow1.get(), eyeBrow2.get(), mouth2.get(), mouth3.get()); }

void QuestForZorbelDragon7_AryaActor::ShieldON_OFF(bool state) {
    agentbubba::SetShown(rightArm.get(), !state);
    agentbubba::SetShown(rightShieldArm.get(), state);
}

}  // namespace game
