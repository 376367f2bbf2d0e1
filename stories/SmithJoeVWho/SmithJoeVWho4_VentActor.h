#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho4_BadGuyActor;
class SmithJoeVWho4_JoeActor;
class SmithJoeVWho4_SmithActor;

// An air vent's cover: screwed off it opens the vent; once a man is inside it can be closed over
// him, and only then does he count as hidden.
class SmithJoeVWho4_VentActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> screwPosesContainer;
    Ref<Transform> hideRef;
    Ref<Transform> startPos;
    Ref<Transform> openRef;
    Ref<GameObject> ventMain;
    Ref<SmithJoeVWho4_JoeActor> joeActor;
    Ref<SmithJoeVWho4_SmithActor> smithActor;
    Ref<SmithJoeVWho4_BadGuyActor> badGuyActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fillSound;
    Ref<GameObject> hiddenGuy;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void VentOpen();
    // A man has climbed in: the cover can now be closed.
    void Filled(GameObject* guy);

    // A man dropped on an open vent climbs into the nearest one, and the other man can no longer
    // take that vent.
    static void TakeIn(InteractableObjectsActorAbstract& guy, InteractibleObjectActor* other);
};

}  // namespace game
