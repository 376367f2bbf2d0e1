/*
 * Counts the parts as they are put together and turns them into one fake zorbel that can be
 * dragged. The parts report through GetInformedPlacedZorbelParts, and the third report shows the
 * whole zorbel and makes it interactable. When it is then dropped on its target, ObjectProcess
 * passes its transform to Brant, who decides whether to take it.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_BrantActor.h"

namespace game {

bool QuestForZorbelDragon18_FakeZorbelActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(complete, brantActor, popSound, completeSound) && partList.size() >= 3 &&
           std::all_of(partList.begin(), partList.end(), [](const Ref<GameObject>& p) { return bool(p); }) && object &&
           object->targetObject;
}

void QuestForZorbelDragon18_FakeZorbelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (brantActor) brantActor->HoldTheFakeZorbel(transform());
}

// The first drop reports twice, once for the part dropped on and once for the part dropped, so the
// count goes to 2; the last part makes it 3. The part is stored before the count is tested because
// FakeZorbelIsComplete needs its position.
void QuestForZorbelDragon18_FakeZorbelActor::GetInformedPlacedZorbelParts(Transform* part) {
    lastFakeZorbelPart = part;
    LevelActor::CheckIfSoundOnAndPlay(popSound.get());
    if (++placedPartAmount < 3) return;
    FakeZorbelIsComplete();
    // The fake may still be waiting for its first frame: its object is switched on directly.
    if (auto* object = GetComponent<InteractibleObjectActor>()) object->interactable = true;
}

void QuestForZorbelDragon18_FakeZorbelActor::FakeZorbelIsComplete() {
    LevelActor::CheckIfSoundOnAndPlay(completeSound.get());
    for (const Ref<GameObject>& part : partList) agentbubba::SetShown(part.get(), false);
    agentbubba::SetShown(complete.get(), true);
    // A short pop: up to 1.1 in 0.15 s, then back to 1.0 in half that time.
    Tweens::Scale(transform(), 1.1f, 0.15f).OnComplete([this] { Tweens::Scale(transform(), 1.0f, 0.075f); });
    if (lastFakeZorbelPart) transform()->SetPosition(lastFakeZorbelPart->position());
}

}  // namespace game
