/*
 * Sets a dropped gem into the nearest socket on its target list, and flies it home when the
 * manager rejects the row. Start records the world position and angles that GetBackToStart returns
 * to. On a drop the gem first reports its colour and socket to the manager, then glides into place
 * in 0.2 s.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemManagerActor.h"

namespace game {

bool QuestForZorbelDragon13_GemActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(gemManagerActor) && !selectedColor.empty() && object && object->getBackPosObject &&
           object->multipleTargetObjects.size() == 4;
}

void QuestForZorbelDragon13_GemActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
    startEuler = transform()->eulerAngles();
}

void QuestForZorbelDragon13_GemActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GetPlacedToTheSocket();
}

void QuestForZorbelDragon13_GemActor::GetPlacedToTheSocket() {
    auto* object = GetComponent<InteractibleObjectActor>();
    closestSocket = object ? agentbubba::NearestTarget(transform(), *object) : nullptr;
    Transform* socket = closestSocket.get();
    if (!socket) return;
    // closestSocket is settled before this call because the manager takes that socket off the
    // gems' lists, this one's included. The fourth report also locks the gems before this one has
    // begun to glide.
    if (gemManagerActor) gemManagerActor->GetInformedAboutThePlacement(selectedColor, socket->gameObject(), transform());
    Tweens::Move(transform(), socket->position(), 0.2f);
    Tweens::Scale(transform(), socket->localScale(), 0.2f);
    Tweens::Rotate(transform(), socket->eulerAngles(), 0.2f);
}

void QuestForZorbelDragon13_GemActor::GetBackToStart() {
    auto* object = GetComponent<InteractibleObjectActor>();
    if (object && object->getBackPosObject) transform()->SetParent(object->getBackPosObject->transform(), true);
    Tweens::Move(transform(), startPos, 0.3f);
    // Scale goes back to one, not to a recorded value, so a gem has to start unscaled.
    Tweens::Scale(transform(), Vector3::one(), 0.3f);
    Tweens::Rotate(transform(), startEuler, 0.3f).OnComplete([this] { agentbubba::TakeInput(this); });
}

}  // namespace game
