#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF12BubbaActor;

// The glue tube, dragged to the ladder: it glues the ladder's two feet, and from then on the
// ladder holds Bubba.
class NF12GlueActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> glueDrop;
    std::vector<Ref<GameObject>> gluePoints;
    std::vector<Ref<Transform>> gluePointRefs;
    Ref<Transform> glueRef2;
    Ref<Transform> zzz, zzzRef1, zzzRef2;
    Ref<NF12BubbaActor> bubbaActor;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;

private:
    void ZZZLoop();
    void GlueIt();

    Sequence zzzSequence;
};

// An agent at the door; the agents' looks are Bubba's to switch.
class NF12BodyGuardActor : public Behaviour {};

}  // namespace game
