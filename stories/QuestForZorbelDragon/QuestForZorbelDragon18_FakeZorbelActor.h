#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon18_BrantActor;

// The fake zorbel, put together from three parts; whole, it can be handed to Brant.
class QuestForZorbelDragon18_FakeZorbelActor : public InteractableObjectsActorAbstract {
public:
    int placedPartAmount = 0;
    std::vector<Ref<GameObject>> partList;
    Ref<GameObject> complete;
    Ref<QuestForZorbelDragon18_BrantActor> brantActor;
    Ref<AudioSource> popSound, completeSound;
    Ref<Transform> lastFakeZorbelPart;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GetInformedPlacedZorbelParts(Transform* part);
    bool ReferencesSet() const;

private:
    void FakeZorbelIsComplete();
};

}  // namespace game
