#include "stories/AgentBubba/AgentBubba3_PaperActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba3_PaperActor::ReferencesSet() const {
    return agentbubba::AllSet(carKeyActor, bubbaActor, levelActor, positionedSound);
}

void AgentBubba3_PaperActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    PositionTheItem();
}

void AgentBubba3_PaperActor::PositionTheItem() {
    LevelActor::CheckIfSoundOnAndPlay(positionedSound.get());
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    Transform* place = FindTheClosestTarget(transform(), object->multipleTargetObjects,
                                            [](const Ref<GameObject>& go) { return go ? go->transform() : nullptr; });
    if (!place) return;
    Ref<GameObject> placeObject = place->gameObject();
    Tweens::Move(transform(), place->position(), 0.2f).OnComplete([this, placeObject] {
        if (carKeyActor) carKeyActor->EliminateTargetPos(placeObject.get());
        if (bubbaActor) bubbaActor->GetHappy();
        if (levelActor && levelActor->levelTaskOfficer) levelActor->levelTaskOfficer->TaskIsCompleted("paperAcquired");
    });
}

void AgentBubba3_PaperActor::EliminateTargetPos(GameObject* target) {
    InteractibleObjectActor* object = relatedInteractableActor ? relatedInteractableActor.get()
                                                               : GetComponent<InteractibleObjectActor>();
    if (!object) return;
    auto& targets = object->multipleTargetObjects;
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Ref<GameObject>& t) { return t.get() == target; });
    if (it != targets.end()) targets.erase(it);
}

}  // namespace game
