#pragma once
// Level 13: a door with a lock of three buttons, each stepping its own water gauge through five
// heights. The right heights open it; Eddie Baddie steps in and shoots everyone in the room.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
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
class SmithJoeVWho13_BruteActor;
class SmithJoeVWho13_DoorActor;
class SmithJoeVWho13_JoeAndSmithActor;

// A lock button: each press steps its gauge one height up, the fifth back to the bottom.
class SmithJoeVWho13_ButtonActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> buttonUp, buttonDown, button, water;
    // The gauge heights 0 to 4.
    std::vector<Ref<Transform>> waterLevels;
    Ref<SmithJoeVWho13_DoorActor> doorActor;
    int buttonIndex = 0;
    int level = 0;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

class SmithJoeVWho13_EddieBaddieActor;

// The door: opens when every gauge shows the height it wants.
class SmithJoeVWho13_DoorActor : public Behaviour {
public:
    Ref<GameObject> doorOpen, doorClosed;
    Ref<SmithJoeVWho13_EddieBaddieActor> eddieBaddieActor;
    // The combination: a height 0 to 4 per button.
    std::vector<int> buttonStatesTarget;
    std::vector<Ref<SmithJoeVWho13_ButtonActor>> buttonActors;
    std::vector<int> buttonStatesCurrent{0, 0, 0};
    Ref<LevelActor> levelActor;
    Ref<AudioSource> openSound;

    void GetInformedButtonStates(int buttonIndex, int value);
    bool ReferencesSet() const;

private:
    void OpenTheDoor();
};

// Eddie Baddie: in through the opened door, three shots.
class SmithJoeVWho13_EddieBaddieActor : public vwho::DoorShooter {
public:
    // bulletTargets entries 0 to 2: the two heroes and the brute.
    Ref<SmithJoeVWho13_JoeAndSmithActor> smithAndJoeActor1, smithAndJoeActor2;
    Ref<SmithJoeVWho13_BruteActor> bruteActor;
    Ref<AudioSource> fallSound;

    bool ReferencesSet() const;

private:
    void ShootThem() override;
};

// The brute, cleaning away without end until he is shot.
class SmithJoeVWho13_BruteActor : public Behaviour {
public:
    Ref<Transform> arm1, arm2, arm3, arm4;
    Ref<Transform> armRef1, armRef2, armRef3, armRef4;
    Ref<GameObject> brute1, brute2;
    Sequence cleanAnim, cleanAnim2;

    void Die();
    bool ReferencesSet() const;

protected:
    void Start() override;
};

// Smith or Joe, standing until shot.
class SmithJoeVWho13_JoeAndSmithActor : public Behaviour {
public:
    Ref<GameObject> body1, body2;

    void Die();
    bool ReferencesSet() const;
};

}  // namespace game
