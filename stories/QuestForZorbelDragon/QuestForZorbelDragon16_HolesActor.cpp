/*
 * Links balls and handle into a cycle of load, fire and reload, and counts the shots. Loading
 * locks the balls and readies the handle; firing launches the remembered ball and unlocks them.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HolesActor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_BallActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HandleActor.h"

namespace game {

bool QuestForZorbelDragon16_HolesActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, handleActor, shootHolePos, shootTargetPosRef, shootHoleBallContainer) &&
           !ballList.empty() && std::all_of(ballList.begin(), ballList.end(), [](const auto& b) { return bool(b); });
}

void QuestForZorbelDragon16_HolesActor::BallLoaded(QuestForZorbelDragon16_BallActor* ball) {
    loaded = true;
    // Locks every listed ball, the loaded one included, so no second ball can enter the cannon
    // before the shot.
    SetBallsInteractable(false);
    if (handleActor) handleActor->PrepareHandleToFire();
    loadedBallActor = ball;
}

void QuestForZorbelDragon16_HolesActor::FireTheBall() {
    loaded = false;
    if (QuestForZorbelDragon16_BallActor* ball = loadedBallActor.get()) {
        if (shootHoleBallContainer) ball->transform()->SetParent(shootHoleBallContainer.get(), true);
        // The ball must be at the muzzle before GetFired, because its flight starts from wherever
        // it is then.
        if (shootHolePos) ball->transform()->SetPosition(shootHolePos->position());
        if (shootTargetPosRef) ball->GetFired(shootTargetPosRef->position());
    }
    SetBallsInteractable(true);
}

void QuestForZorbelDragon16_HolesActor::CheckFail() {
    ++shotBallCounter;
    // Counts finished checks, not launches. Testing for exactly 5 means a sixth check cannot fail
    // the level again.
    if (shotBallCounter == 5 && !levelSuccess) agentbubba::FailTask(levelActor.get(), 0.2f);
}

void QuestForZorbelDragon16_HolesActor::SetBallsInteractable(bool interactable) {
    for (const auto& ball : ballList)
        if (ball)
            if (auto* object = ball->GetComponent<InteractibleObjectActor>()) object->interactable = interactable;
}

}  // namespace game
