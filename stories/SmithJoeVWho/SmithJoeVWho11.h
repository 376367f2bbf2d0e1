#pragma once
// Level 11: Eddie Baddie comes through the door when its timer runs out, unless three barrels
// hold it; then the brute lifts the sewer cover and Smith and Joe jump in.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho11_BruteActor;
class SmithJoeVWho11_DoorActor;
class SmithJoeVWho11_EddieBaddieActor;

// A barrel: dropped at the door it slides into the next free slot.
class SmithJoeVWho11_BarrelActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho11_DoorActor> doorActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const { return static_cast<bool>(doorActor); }
};

// The door: after its delay it holds with three barrels or more, else it lets Eddie in.
class SmithJoeVWho11_DoorActor : public Behaviour {
public:
    Ref<GameObject> doorClosed, doorOpen;
    // The slots at the door, filled from child 0 on.
    Ref<Transform> barrelPosContainer;
    Ref<SmithJoeVWho11_BruteActor> bruteActor;
    Ref<SmithJoeVWho11_EddieBaddieActor> eddieBaddieActor;
    float openDelay = 5.0f;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> horrorSound;
    int placedBarrelCounter = 0;

    void GetInformedBarrelPlaced(InteractableObjectsActorAbstract* barrel);
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    Routine CheckForBarrels();
    void TriggerEddie();
};

class SmithJoeVWho11_SmithAndJoeActor;

// The brute: lifts the sewer cover and calls the heroes in.
class SmithJoeVWho11_BruteActor : public Behaviour {
public:
    Ref<Transform> sewerOpenRef;
    Ref<GameObject> sewerCower, brute1, brute2;
    Ref<SmithJoeVWho11_SmithAndJoeActor> smithAndJoeActor1, smithAndJoeActor2;
    float changeLayerOrderDelay = 0.2f;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> sewerCoverSound;
    Sequence openSewerSequence;

    void OpenTheSewer();
    bool ReferencesSet() const;

private:
    Routine SetLayerOrder();
    Routine CallPeople();
};

// Eddie Baddie: steps in through the open door and shoots both heroes.
class SmithJoeVWho11_EddieBaddieActor : public vwho::DoorShooter {
public:
    // bulletTargets entries 0 and 1: the heroes' hit points.
    Ref<SmithJoeVWho11_SmithAndJoeActor> smithAndJoeActor1, smithAndJoeActor2;

    bool ReferencesSet() const;

private:
    void ShootThem() override;
};

// Smith or Joe: jumps into the sewer, or falls when shot.
class SmithJoeVWho11_SmithAndJoeActor : public Behaviour {
public:
    Ref<GameObject> pos1, pos2;
    Ref<Transform> jumpRef1, jumpRef2, holeMask;
    float setLayerOrderDelay = 0.5f;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallSound, jumpFlySound;

    void JumpIntoTheHole();
    void Die();
    bool ReferencesSet() const;

private:
    Routine SetNewParent();
};

}  // namespace game
