#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The front of the rolling log: a Viking inside it is knocked away, each once.
class QuestForZorbelDragon6_TimberDetectorOfficer : public InteractableObjectsActorAbstract {
public:
    Ref<RectTransform> detector, viking1, viking2;
    bool viking1Dead = false;
    bool viking2Dead = false;

    bool ReferencesSet() const;

protected:
    void Update() override;

private:
    static void Strike(const RectTransform* viking);
};

}  // namespace game
