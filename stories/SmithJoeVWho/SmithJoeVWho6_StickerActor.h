#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho6_ButtonActor;

// The sticker that relabels the faulty button.
class SmithJoeVWho6_StickerActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho6_ButtonActor> buttonToFixActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
