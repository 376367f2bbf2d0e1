/*
 * Swings the alien's arms from the start and watches for the bullet's rectangle to meet the
 * alien's. Update only detects the first contact and hands over to the Burn coroutine, which swaps
 * the body for the ashes and completes the level's task.
 */
#include "stories/AlienInvasion/AlienInvasion13_AlienActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion13_AlienActor::Start() {
    // The resting angles must be read before ArmMoves, which passes them on as one end of each
    // swing.
    if (arm1) arm1StartEuler = arm1->eulerAngles();
    if (arm2) arm2StartEuler = arm2->eulerAngles();
    if (arm3) arm3StartEuler = arm3->eulerAngles();
    if (arm4) arm4StartEuler = arm4->eulerAngles();
    ArmMoves();
}

void AlienInvasion13_AlienActor::ArmMoves() {
    armSequence = alien::SwingForever({{arm1, arm1Ref, arm1StartEuler, arm1Frequency},
                                       {arm2, arm2Ref, arm2StartEuler, arm2Frequency},
                                       {arm3, arm3Ref, arm3StartEuler, arm3Frequency},
                                       {arm4, arm4Ref, arm4StartEuler, arm4Frequency}});
}

void AlienInvasion13_AlienActor::Update() {
    if (isTriggered || !bulletRect) return;
    if (!InteractableObjectsActorAbstract::AreRectsOverlapping(bulletRect.get(), alienRect.get())) return;
    // The overlap can last for several frames; the flag keeps each later one from starting Burn
    // again.
    isTriggered = true;
    StartCoroutine(Burn());
}

Routine AlienInvasion13_AlienActor::Burn() {
    co_await WaitForSeconds{0.3f};
    agentbubba::SetShown(alien.get(), false);
    agentbubba::SetShown(ashes.get(), true);
    agentbubba::CompleteTask(levelActor.get(), "AlienIsShot");
}

}  // namespace game
