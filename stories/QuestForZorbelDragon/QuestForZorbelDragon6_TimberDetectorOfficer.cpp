/*
 * Checks on each Update whether the log's detector has reached one of the two guards, and passes a
 * struck guard on to his actor's Die. The two dead flags go into the check so that a guard already
 * hit is not reported again.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_TimberDetectorOfficer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/officers/RootOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_VikingActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon6_TimberDetectorOfficer::ReferencesSet() const { return agentbubba::AllSet(detector, viking1, viking2); }

void QuestForZorbelDragon6_TimberDetectorOfficer::Update() {
    if (const RectTransform* struck = quest::FirstNewlyReached(detector.get(), viking1.get(), viking1Dead, viking2.get(), viking2Dead))
        Strike(struck);
}

void QuestForZorbelDragon6_TimberDetectorOfficer::Strike(const RectTransform* viking) {
    // The rectangle need not carry the actor itself: its RootOfficer points to the object that
    // does, and a missing link means the hit is dropped.
    auto* root = viking->gameObject()->GetComponent<RootOfficer>();
    if (!root || !root->root) return;
    if (auto* actor = root->root->gameObject()->GetComponent<QuestForZorbelDragon6_VikingActor>()) actor->Die();
}

}  // namespace game
