#pragma once
// Level 14: the mask sets Smith and Joe trembling and frees the board; the board opens the curtain
// and shocks them.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;
class SmithJoeVWho14_BoardActor;
class SmithJoeVWho14_SmithAndJoeActor;

// The mask: touched once, it vanishes and the heroes start to tremble.
class SmithJoeVWho14_MaskActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho14_BoardActor> boardActor;
    Ref<SmithJoeVWho14_SmithAndJoeActor> smithAndJoeActor1, smithAndJoeActor2;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// The board: locked until the mask has been used; it opens the curtain.
class SmithJoeVWho14_BoardActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> curtain1, curtain2;
    Ref<SmithJoeVWho14_SmithAndJoeActor> smithAndJoeActor1, smithAndJoeActor2;
    Ref<LevelActor> levelActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// Smith or Joe: trembles at his own pace, then freezes in shock.
class SmithJoeVWho14_SmithAndJoeActor : public Behaviour {
public:
    Ref<GameObject> face1, face2;
    Sequence moveSequence;

    void MoveAnim();
    void Shock();
    bool ReferencesSet() const;
};

}  // namespace game
