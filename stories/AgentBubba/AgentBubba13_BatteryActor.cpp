/*
 * Carries the level from the first robot's fall to the second's. Activate drops the battery out of
 * the robot hit by coffee, starts its idle spark and, on landing, makes the other robot its drag
 * target. A successful drag reaches ObjectProcess and then Electrify, which stops the idle spark,
 * plays the shock and ends by killing that robot, which in turn sends Bubba running.
 */
#include "stories/AgentBubba/AgentBubba13_BatteryActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubba13_RobotActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool AgentBubba13_BatteryActor::ReferencesSet() const {
    return agentbubba::AllSet(batteryFallRef, batteryStartRef, robotElectric, electricity, electrifying);
}

void AgentBubba13_BatteryActor::Activate(AgentBubba13_RobotActor* targetRobotActor) {
    if (!targetRobotActor) return;
    // The glass calls this before the robot's Die, so the battery starts from where the storage is
    // on the upright robot.
    if (GameObject* storage = targetRobotActor->GetBatteryStorage())
        transform()->SetPosition(storage->transform()->position());
    gameObject()->SetActive(true);
    IdleAnim();
    // Held as a Ref because it is used only when the battery lands, 0.2 s later.
    Ref<GameObject> other = targetRobotActor->GetOtherRobot();
    agentbubba::MoveTo(transform(), batteryFallRef.get(), 0.2f).OnComplete([this, other] {
        if (InteractibleObjectActor* object = relatedInteractableActor.get()) {
            object->targetObject = other;
            object->AssignTheRectTransforms();
        }
    });
}

void AgentBubba13_BatteryActor::IdleAnim() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SetShown(electricity.get(), true); }).AppendInterval(0.15f);
    s.AppendCallback([this] { SetShown(electricity.get(), false); }).AppendInterval(0.15f);
    // Loops without end in a 0.3 s cycle, so the handle is kept for Electrify to stop it.
    s.SetLoops(-1);
    idleSequence = s;
}

void AgentBubba13_BatteryActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Electrify();
}

void AgentBubba13_BatteryActor::Electrify() {
    // The idle loop toggles the same spark as the sequence below; left running, it would break the
    // flashing pattern.
    if (idleSequence) idleSequence->Kill();
    GameObject* robotObject = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    auto* robot = robotObject ? robotObject->GetComponent<AgentBubba13_RobotActor>() : nullptr;
    if (!robot) return;
    Ref<AgentBubba13_RobotActor> robotRef = robot;
    // Placed at the moment of use, since the attack has moved this robot away from its starting
    // spot.
    if (robotElectric) robotElectric->SetPosition(robotObject->transform()->position());
    const float f = electricityFrequency;
    auto all = [this](bool shown) {
        SetShown(electricity.get(), shown);
        SetShown(electrifying.get(), shown);
        SetShown(robotElectric.get(), shown);
    };
    Sequence s = Tweens::NewSequence();
    if (GameObject* storage = robot->GetBatteryStorage()) s.Append(agentbubba::MoveTo(transform(), storage->transform(), 0.2f));
    // The sparks: all three effects flash on and off twice, with the battery's own spark flickering
    // between (all on, spark off, on, all off, spark on, off, all on, spark off, on, all off).
    auto spark = [this](bool shown) { SetShown(electricity.get(), shown); };
    // The first of ten steps of f each. At 0.15 s they last 1.5 s, and with the 0.2 s moves before
    // and after them the robot dies after about 1.9 s.
    s.AppendCallback([all, robotRef] {
        all(true);
        if (robotRef) robotRef->GetElectrified();
    }).AppendInterval(f);
    s.AppendCallback([spark] { spark(false); }).AppendInterval(f);
    s.AppendCallback([spark] { spark(true); }).AppendInterval(f);
    s.AppendCallback([all] { all(false); }).AppendInterval(f);
    s.AppendCallback([spark] { spark(true); }).AppendInterval(f);
    s.AppendCallback([spark] { spark(false); }).AppendInterval(f);
    s.AppendCallback([all] { all(true); }).AppendInterval(f);
    s.AppendCallback([spark] { spark(false); }).AppendInterval(f);
    s.AppendCallback([spark] { spark(true); }).AppendInterval(f);
    s.AppendCallback([all] { all(false); }).AppendInterval(f);
    s.Append(agentbubba::MoveTo(transform(), batteryStartRef.get(), 0.2f));
    // False marks a death by battery, so the robot's Die sends Bubba to the door instead of
    // starting another attack.
    s.OnComplete([robotRef] {
        if (robotRef) robotRef->Die(false);
    });
}

}  // namespace game
