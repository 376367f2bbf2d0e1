/*
 * Each accepted tap plays the next step of a fixed four-step script, with stepCounter as the
 * position in it.
 */
#include "stories/BubbaNeedsFriends/NF20WardrobeActor.h"

#include "engine/core/GameObject.h"
#include "stories/BubbaNeedsFriends/NF20BettyActor.h"
#include "stories/BubbaNeedsFriends/NF20JoeActor.h"

namespace game {

void NF20WardrobeActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    // This check precedes the base handling and the counter, so a refused tap uses up no step.
    for (const Ref<GameObject>& watched : UIObjectsToWatch)
        if (watched && watched->activeInHierarchy()) return;
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    switch (stepCounter) {
        case 0:
            if (joeActor) joeActor->GetInScene();
            break;
        case 1:
            if (joeActor) joeActor->GetBackTheWardrobe();
            break;
        case 2:
            if (bettyActor) bettyActor->GetInTheScene();
            break;
        case 3:
            if (bettyActor) bettyActor->GetBackTheWardrobe();
            break;
        default: break;
    }
    // A step whose actor is unset still counts, and taps after the fourth start nothing.
    ++stepCounter;
}

}  // namespace game
