#pragma once
// Level 15: six switches overload the panel and blow up the room; one switch sits in the chest,
// another under the drain cover.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class InteractibleObjectActor;
class LevelActor;
class SmithJoeVWho15_CapActor;
class SmithJoeVWho15_EddieBaddieActor;
class SmithJoeVWho15_PanelActor;
class SmithJoeVWho15_ScientistActor;
class SmithJoeVWho15_SmithAndJoeActor;

// A switch: thrown once, it lights the next light of the panel.
class SmithJoeVWho15_SwitchActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> on, off;
    Ref<SmithJoeVWho15_PanelActor> panelActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// The panel: six lights; the third cracks a cap, the sixth blows the room up.
class SmithJoeVWho15_PanelActor : public Behaviour {
public:
    // One light per switch, in lighting order.
    std::vector<Ref<GameObject>> levelImages;
    Color yellow{1.0f, 0.9f, 0.1f, 1.0f};
    int level = 0;
    Ref<SmithJoeVWho15_CapActor> capActor1, capActor2;
    Ref<SmithJoeVWho15_EddieBaddieActor> eddieBaddieActor;
    std::vector<Ref<SmithJoeVWho15_ScientistActor>> scientists;
    std::vector<Ref<SmithJoeVWho15_SmithAndJoeActor>> smithAndJoeActors;
    Ref<Transform> explosion;
    float explosionScale = 6.0f;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> bombSound, slideSound;
    Sequence explosionSequence;

    void IncreaseLevel();
    bool ReferencesSet() const;

private:
    void Explode();
};

// The chest: opened, it frees the switch inside 0.3 s later.
class SmithJoeVWho15_ChestActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> closed, open;
    Ref<InteractibleObjectActor> triggerObject;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    Routine FreeTheSwitch();
};

// The drain cover: pulled aside, it frees what it kept locked at once.
class SmithJoeVWho15_WaterDrainCoverActor : public InteractableObjectsActorAbstract {
public:
    Ref<InteractibleObjectActor> triggerObject;
    Ref<Transform> parent;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// A glass cap on the panel: cracks as a warning, bursts in the blast.
class SmithJoeVWho15_CapActor : public Behaviour {
public:
    Ref<GameObject> crack, cap;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> breakSound;

    void Crack();
    void Explode();
    bool ReferencesSet() const;
};

// Eddie Baddie and the scientists: knocked down by the blast.
class SmithJoeVWho15_EddieBaddieActor : public Behaviour {
public:
    Ref<GameObject> body1, body2;

    void Die();
    bool ReferencesSet() const;
};

class SmithJoeVWho15_ScientistActor : public Behaviour {
public:
    Ref<GameObject> body1, body2;

    void Die();
    bool ReferencesSet() const;
};

// Smith or Joe: thrown clear by the blast.
class SmithJoeVWho15_SmithAndJoeActor : public Behaviour {
public:
    Ref<GameObject> body1, body2;
    Ref<Transform> flyRef;
    float flyDuration = 0.6f;

    void Fly();
    bool ReferencesSet() const;
};

}  // namespace game
