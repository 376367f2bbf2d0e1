/*
 * Hands out the places in the row and keeps count of the bushes moved. Each bush asks for its
 * place through BushPlaced; the second "TargetBush" makes the row place the remaining bushes,
 * which call BushPlaced again from inside that call.
 */
#include "stories/AgentBubba/AgentBubba4_BushActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba4_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba4_SingleBushActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba4_BushActor::ReferencesSet() const {
    return !bushes.empty() && agentbubba::AllSet(levelActor, carKeyActor, placeSound, bushTargets);
}

Transform* AgentBubba4_BushActor::BushPlaced(const std::string& bushName) {
    LevelActor::CheckIfSoundOnAndPlay(placeSound.get());
    // Never past the row's places.
    Transform* place = bushTargets && placedBushCounter < bushTargets->childCount()
                           ? bushTargets->GetChild(placedBushCounter)
                           : nullptr;
    // Advanced before the loop below, so nested calls get later places: if this bush took child 1,
    // the next takes child 2.
    ++placedBushCounter;
    if (bushName == "TargetBush") {
        ++targetBushCount;
        if (targetBushCount == 2) {
            for (const Ref<Transform>& bush : bushes) {
                AgentBubba4_SingleBushActor* single = bush ? bush->GetComponent<AgentBubba4_SingleBushActor>() : nullptr;
                // The bush that triggered this has already set placed and is skipped. Nested calls
                // cannot start the loop again unless targetBushCount is exactly 2.
                if (single && !single->placed) single->PlaceItself();
            }
        }
    }
    if (placedBushCounter == 4 && carKeyActor) carKeyActor->GetActivated();
    return place;
}

}  // namespace game
