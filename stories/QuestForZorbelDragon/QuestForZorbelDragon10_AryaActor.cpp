/*
 * Seats Arya with the shared quest::Board sequence and hangs the next steps of the level on it.
 * The landed boat calls GetInToTheBoat; Board's callback then makes the wind dragon draggable, and
 * after a short rest the boat is sent to mid-water.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_AryaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_BoatActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_WindDragon.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon10_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, insideBoatRef, mouth1, mouth2, windDragon, boatActor, placementSound);
}

void QuestForZorbelDragon10_AryaActor::GetInToTheBoat() {
    // Once she sits, the wind dragon may be carried to its place.
    Sequence s = quest::Board(transform(), insideBoatRef.get(), getInBoatDuration, inBoatParentingDelay,
                              placementSound.get(), [this] {
                                  if (windDragon) windDragon->BecomeDraggable();
                              });
    // Added to the sequence that Board returns, so it runs after what Board queued. Ned boards in
    // a sequence of his own that is not waited for here, so his timings have to fit in before
    // GoMid.
    s.AppendInterval(0.3f);
    s.AppendCallback([this] {
        if (boatActor) boatActor->GoMid();
    });
    getInBoatSequence = s;
}

void QuestForZorbelDragon10_AryaActor::GetHappy() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
}

}  // namespace game
