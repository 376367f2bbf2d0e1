/*
 * Turns a drop of the glass into a pour over the nearest robot. ObjectProcess stores the robot and
 * its pouring pose, and CoffeeDrop uses both to tip the glass, release the battery, kill the robot
 * and bring the glass back.
 */
#include "stories/AgentBubba/AgentBubba13_GlassActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba13_BatteryActor.h"
#include "stories/AgentBubba/AgentBubba13_RobotActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba13_GlassActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, dropSound, coffee, glassStartRef, batteryActor) &&
           relatedInteractableActor && relatedInteractableActor->multipleTargetObjects.size() == 2;
}

void AgentBubba13_GlassActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!relatedInteractableActor) return;
    // With two possible targets, the robot is found by distance from where the glass was let go.
    targetRobot = agentbubba::NearestTarget(transform(), *relatedInteractableActor);
    auto* robot = targetRobot ? targetRobot->GetComponent<AgentBubba13_RobotActor>() : nullptr;
    if (!robot) return;
    coffeDropRef = robot->GetCoffeDropRef();
    CoffeeDrop();
}

void AgentBubba13_GlassActor::CoffeeDrop() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), coffeDropRef.get(), 0.2f)).Join(RotateTo(transform(), coffeDropRef.get(), 0.2f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(dropSound.get());
        agentbubba::SetShown(coffee.get(), true);
    });
    s.AppendInterval(0.4f);
    s.AppendCallback([this] {
        agentbubba::SetShown(coffee.get(), false);
        // Looked up again because this runs about 0.6 s after the drop: 0.2 s of moving and 0.4 s
        // of pouring.
        auto* robot = targetRobot ? targetRobot->GetComponent<AgentBubba13_RobotActor>() : nullptr;
        if (!robot) return;
        // The battery goes first, while its robot still stands; Die(true) then makes the other
        // robot attack the guard.
        if (batteryActor) batteryActor->Activate(robot);
        robot->Die(true);
    });
    s.Append(MoveTo(transform(), glassStartRef.get(), 0.2f)).Join(RotateTo(transform(), glassStartRef.get(), 0.2f));
}

}  // namespace game
