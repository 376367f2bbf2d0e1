#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon18_FakeZorbelActor;

// A part of the fake zorbel. The part the first one is dropped on becomes where every other part
// must go.
class QuestForZorbelDragon18_FakeZorbelPartsActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon18_FakeZorbelActor> fakeZorbelActor;
    std::vector<Ref<QuestForZorbelDragon18_FakeZorbelPartsActor>> zorbelPartsList;
    Ref<Transform> targetZorbelPart;
    bool targetIsDefined = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void FindTheClosestZorbelPart();
    void BecomeTarget();
    void InformOtherZorbelPartsAboutTheTarget();
};

}  // namespace game
