/*
 * Counts teeth into the helmet and hands it to Arya after the second. PlaceMe reserves a slot and
 * starts the tween, and CheckIfLastTeeth runs once a tooth has settled, so the two counters differ
 * while a tooth is moving.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_HelmetActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon2_HelmetActor::ReferencesSet() const {
    bool slots = teethPosRefs.size() == 2;
    for (const Ref<Transform>& slot : teethPosRefs) slots = slots && slot;
    return slots && agentbubba::AllSet(levelActor, aryaActor, inside, teethPlace1, teethPlace2);
}

void QuestForZorbelDragon2_HelmetActor::PlaceMe(Transform* teeth) {
    // A null tooth, or one that comes after the slots are used up, is ignored.
    if (!teeth || reservedSlots_ >= static_cast<int>(teethPosRefs.size())) return;
    Transform* slot = teethPosRefs[static_cast<size_t>(reservedSlots_++)].get();
    quest::SnapInto(teeth, slot, 0.2f).OnComplete([this] { CheckIfLastTeeth(); });
}

void QuestForZorbelDragon2_HelmetActor::CheckIfLastTeeth() {
    // Post-increment compares the old value: the first tooth sees 0 and just gets its sound, the
    // second sees 1 and finishes the helmet.
    if (placedTeethCounter++ != 1) {
        LevelActor::CheckIfSoundOnAndPlay(teethPlace1.get());
        return;
    }
    agentbubba::SetShown(inside.get(), true);
    if (aryaActor) aryaActor->HoldHelmetProcess();
    LevelActor::CheckIfSoundOnAndPlay(teethPlace2.get());
}

}  // namespace game
