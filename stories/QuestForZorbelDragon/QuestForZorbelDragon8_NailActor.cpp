/*
 * Lowers the nail with each blow and, from the second blow on, opens the rock. The hammer calls
 * GotHit in the middle of its swing; the nail then calls back to retire the hammer and hands the
 * turn to the bucket.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_NailActor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_BucketActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_HammerActor.h"

namespace game {

using agentbubba::SetShown;

bool QuestForZorbelDragon8_NailActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, waterCrack, crack1, crack2, hammerActor, bucketActor, rockBreakSound) &&
           yLevels.size() >= 2;
}

void QuestForZorbelDragon8_NailActor::GotHit() {
    // The count of earlier blows is also the index: the first blow uses yLevels[0], the second
    // yLevels[1]. Beyond the list the nail keeps its height.
    if (hitCount >= 0 && static_cast<size_t>(hitCount) < yLevels.size()) {
        Vector3 p = transform()->localPosition();
        p.y = yLevels[static_cast<size_t>(hitCount)];
        transform()->SetLocalPosition(p);
    }
    // The count is raised only at the end, so it is still 0 during the first blow and 1 during the
    // second, which opens the crack.
    if (hitCount > 0) {
        SetShown(waterCrack.get(), true);
        SetShown(crack1.get(), false);
        if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
        if (hammerActor) hammerActor->HitCompleted();
        agentbubba::TakeInput(bucketActor.get());
        LevelActor::CheckIfSoundOnAndPlay(rockBreakSound.get());
    }
    hitCount += 1;
}

}  // namespace game
