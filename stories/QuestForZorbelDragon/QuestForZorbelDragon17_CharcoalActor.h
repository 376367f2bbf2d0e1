#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon17_WaterDragonActor;

// The charcoal: once the horns are gone it smears four dirt marks on the wall, which sets the
// water dragon spraying.
class QuestForZorbelDragon17_CharcoalActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> ref1, ref2, ref3, ref4;
    std::vector<Ref<GameObject>> dirtObjects;
    Ref<QuestForZorbelDragon17_WaterDragonActor> waterDragon;
    Ref<AudioSource> coalSmearSound;
    Sequence charcoalSequence;
    Vector3 startPoint;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void CharcoalAnim();
};

}  // namespace game
