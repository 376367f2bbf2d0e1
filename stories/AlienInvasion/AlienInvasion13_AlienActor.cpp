#include "stories/AlienInvasion/AlienInvasion13_AlienActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion13_AlienActor::Start() {
    if (arm1) arm1StartEuler = arm1->eulerAngles();
    if (arm2) arm2StartEuler = arm2->eulerAngles();
    if (arm3) arm3StartEuler = arm3->eulerAngles();
    if (arm4) arm4StartEuler = arm4->eulerAngles();
    ArmMoves();
}

void AlienInvasion13_AlienActor::ArmMoves() {
    struct Arm {
        Transform* arm;
        Transform* ref;
        Vector3 back;
        float seconds;
    };
    const Arm arms[] = {{arm1.get(), arm1Ref.get(), arm1StartEuler, arm1Frequency},
                        {arm2.get(), arm2Ref.get(), arm2StartEuler, arm2Frequency},
                        {arm3.get(), arm3Ref.get(), arm3StartEuler, arm3Frequency},
                        {arm4.get(), arm4Ref.get(), arm4StartEuler, arm4Frequency}};
    Sequence s = Tweens::NewSequence();
    for (size_t i = 0; i < 4; ++i) {
        Tween up = agentbubba::RotateTo(arms[i].arm, arms[i].ref, arms[i].seconds);
        if (i == 0) s.Append(up);
        else s.Join(up);
    }
    for (size_t i = 0; i < 4; ++i) {
        Tween back = arms[i].arm ? Tweens::Rotate(arms[i].arm, arms[i].back, arms[i].seconds)
                                 : Tweens::DelayedCall(arms[i].seconds, [] {});
        if (i == 0) s.Append(back);
        else s.Join(back);
    }
    s.SetLoops(-1);
    armSequence = s;
}

void AlienInvasion13_AlienActor::Update() {
    if (isTriggered || !bulletRect) return;
    if (!InteractableObjectsActorAbstract::AreRectsOverlapping(bulletRect.get(), alienRect.get())) return;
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
