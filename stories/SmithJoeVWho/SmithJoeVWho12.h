#pragma once
// Level 12: a boat that sinks under a third passenger. The brute goes from the boat into the sea,
// raises his arms, and carries Smith and Joe away on them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho12_BruteActor;
class SmithJoeVWho12_SmithAndJoeActor;

// The boat: a third passenger aboard at once sinks it.
class SmithJoeVWho12_BoatActor : public Behaviour {
public:
    Ref<Transform> boatSinkRef;
    Ref<LevelActor> levelActor;
    Ref<SmithJoeVWho12_BruteActor> bruteActor;
    Ref<SmithJoeVWho12_SmithAndJoeActor> smithJoeActor1, smithAndJoeActor2;
    Ref<AudioSource> bubbleSound, slideSound;
    int passengerCount = 0;

    void GetInformedAPassengerGotInTheBoat();
    void GetInformedAPassengerLeftTheBoat();
    bool ReferencesSet() const;
};

// The brute: dragged into the boat, or from it into the sea, where his arms become seats.
class SmithJoeVWho12_BruteActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> face1, face2;
    // The seats on his raised arms, as they are raised.
    std::vector<Ref<Transform>> armSitPoses;
    Ref<InteractableObjectsActorAbstract> armActor1, armActor2;
    Ref<Transform> seaRef, boatRef, targetRef;
    Ref<Transform> seaPart, seaTargetParent;
    Ref<SmithJoeVWho12_BoatActor> boatActor;
    // His targets once aboard; their names hold "Sea".
    std::vector<Ref<GameObject>> seaTargetPoses;
    Ref<SmithJoeVWho12_SmithAndJoeActor> smithAndJoeActor1, smithAndJoeActor2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> jumpInSeaSound, moveSound;
    int humanOnShoulderCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void ArmReadyToSit(Transform* armSitPos);
    void PlaceHumanOnShoulder(Transform* shoulder);
    void Sinking();
    bool ReferencesSet() const;

private:
    void PlaceToBoat();
    void PlaceToTheSea();
    Routine MoveOut();
};

// One of the brute's arms: touched once he is in the sea, it rises and offers its seat.
class SmithJoeVWho12_BruteArmActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho12_BruteActor> bruteActor;
    // Its name holds "Arm".
    Ref<Transform> sitPos;
    Ref<GameObject> armsToDisable1, armsToDisable2, armToEnable1;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// Smith or Joe: dragged into the boat, or onto a raised arm.
class SmithJoeVWho12_SmithAndJoeActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> face1, face2, body1, body2;
    Ref<Transform> boatRef;
    Ref<SmithJoeVWho12_BoatActor> boatActor;
    Ref<SmithJoeVWho12_BruteActor> bruteActor;
    // Taken off his targets once he is aboard.
    std::vector<Ref<GameObject>> boatTargets;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Sinking();
    bool ReferencesSet() const;

private:
    void PlaceToBoat();
};

}  // namespace game
