/*
 * Checks every frame whether the tail's rectangle has reached one of the two Vikings and hands a
 * newly reached one to the dragon, at most one per frame.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_TailDetectorActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/officers/RootOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon5_TailDetectorActor::ReferencesSet() const {
    return agentbubba::AllSet(dragonActor, tailDetectorRect, viking1Rect, viking2Rect);
}

void QuestForZorbelDragon5_TailDetectorActor::Update() {
    if (const RectTransform* struck = quest::FirstNewlyReached(tailDetectorRect.get(), viking1Rect.get(), viking1Dead,
                                                               viking2Rect.get(), viking2Dead))
        Strike(struck);
}

void QuestForZorbelDragon5_TailDetectorActor::Strike(const RectTransform* vikingRect) {
    // The rectangle need not belong to the object with the Viking's actor; RootOfficer leads to
    // the transform on which HitTheViking looks for it.
    auto* root = vikingRect->gameObject()->GetComponent<RootOfficer>();
    if (dragonActor && root) dragonActor->HitTheViking(root->root.get());
}

}  // namespace game
