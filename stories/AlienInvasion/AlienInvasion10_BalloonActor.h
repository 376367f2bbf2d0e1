#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion10_AlienActor;

// Smith's question balloon: handed to a well-fed alien it turns into the map; too soon, he
// refuses.
class AlienInvasion10_BalloonActor : public InteractableObjectsActorAbstract {
public:
    Ref<AlienInvasion10_AlienActor> alienActor;
    Ref<GameObject> questionMark;
    Ref<GameObject> attentionMark;
    Ref<GameObject> map;
    Ref<GameObject> smithFace1;
    Ref<GameObject> smithFace2;
    Ref<Transform> balloonRef;
    Ref<AudioSource> rejectedSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void Answer();
};

}  // namespace game
