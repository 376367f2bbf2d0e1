#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon5_DragonActor;

// The reach of the dragon's tail: a Viking inside it is struck, each once.
class QuestForZorbelDragon5_TailDetectorActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon5_DragonActor> dragonActor;
    Ref<RectTransform> tailDetectorRect, viking1Rect, viking2Rect;
    bool viking1Dead = false;
    bool viking2Dead = false;

    bool ReferencesSet() const;

protected:
    void Update() override;

private:
    void Strike(const RectTransform* vikingRect);
};

}  // namespace game
