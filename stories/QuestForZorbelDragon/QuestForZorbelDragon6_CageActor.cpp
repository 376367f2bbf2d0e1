/*
 * OpenTheDoor swaps the closed door for the open one and frees Ned 0.4 s later.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_CageActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_NedActor.h"

namespace game {

bool QuestForZorbelDragon6_CageActor::ReferencesSet() const { return agentbubba::AllSet(nedActor, doorClosed, doorOpened); }

void QuestForZorbelDragon6_CageActor::OpenTheDoor() {
    freeNedSequence = Tweens::NewSequence();
    // The swap is a callback, so it happens when the sequence first runs; a caller that looks
    // right after the call may still find the door closed.
    freeNedSequence.AppendCallback([this] { agentbubba::SetShown(doorClosed.get(), false); });
    freeNedSequence.AppendCallback([this] { agentbubba::SetShown(doorOpened.get(), true); });
    freeNedSequence.AppendInterval(0.4f);
    freeNedSequence.AppendCallback([this] {
        if (nedActor) nedActor->FreeNed();
    });
}

}  // namespace game
