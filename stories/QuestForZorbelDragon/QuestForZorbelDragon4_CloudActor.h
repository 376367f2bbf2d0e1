#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The cloud that can be pulled into the gap for the dragon to bounce off.
class QuestForZorbelDragon4_CloudActor : public InteractableObjectsActorAbstract {
public:
    bool placedToBounce = false;
    Ref<AudioSource> placementSound;
    Vector3 startPos;
    Sequence getBackSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GetBackToStartPos();
    bool ReferencesSet() const;
};

}  // namespace game
