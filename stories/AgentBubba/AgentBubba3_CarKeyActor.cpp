#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba3_PaperActor.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba3_CarKeyActor::ReferencesSet() const {
    return agentbubba::AllSet(paperActor, bubbaActor, levelActor, positionedSound);
}

void AgentBubba3_CarKeyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    PositionTheItem();
}

void AgentBubba3_CarKeyActor::PositionTheItem() {
    LevelActor::CheckIfSoundOnAndPlay(positionedSound.get());
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    Transform* place = FindTheClosestTarget(transform(), object->multipleTargetObjects,
                                            [](const Ref<GameObject>& go) { return go ? go->transform() : nullptr; });
    if (!place) return;
    Ref<GameObject> placeObject = place->gameObject();
    Tweens::Move(transform(), place->position(), 0.2f).OnComplete([this, placeObject] {
        if (paperActor) paperActor->EliminateTargetPos(placeObject.get());
        if (bubbaActor) bubbaActor->GetHappy();
        if (levelActor && levelActor->levelTaskOfficer) levelActor->levelTaskOfficer->TaskIsCompleted("carKeyAcquired");
    });
}

void AgentBubba3_CarKeyActor::EliminateTargetPos(GameObject* target) {
    InteractibleObjectActor* object = relatedInteractableActor ? relatedInteractableActor.get()
                                                               : GetComponent<InteractibleObjectActor>();
    if (!object) return;
    auto& targets = object->multipleTargetObjects;
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Ref<GameObject>& t) { return t.get() == target; });
    if (it != targets.end()) targets.erase(it);
}

}  // namespace game
