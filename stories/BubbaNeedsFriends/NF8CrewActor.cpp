/*
 * Counts the taps on a crew member: the first tips him and brings him back, the second makes him
 * fall and frees his eye band for the player. Later taps change nothing but the count.
 */
#include "stories/BubbaNeedsFriends/NF8CrewActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void NF8CrewActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Kept as the pose to return to after the wobble.
    startEuler = transform()->eulerAngles();
}

// Taps keep coming: no base reaction.
void NF8CrewActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    // A member marked cannonCrew ignores taps, and they are not counted.
    if (cannonCrew) return;
    if (crewFallCounter == 0) {
        agentbubba::RotateTo(transform(), crewAlmostFallRef.get(), 0.2f).OnComplete([this] {
            Tweens::Rotate(transform(), startEuler, 0.2f);
        });
    } else if (crewFallCounter == 1) {
        FallProcess();
    }
    ++crewFallCounter;
}

void NF8CrewActor::FallProcess() {
    Sequence fall = Tweens::NewSequence();
    fall.Append(agentbubba::MoveTo(transform(), fallRef2.get(), fallDuration));
    // The turn takes a third of the fall, 0.2 s of the default 0.6 s.
    fall.Join(agentbubba::RotateTo(transform(), fallRef2.get(), fallDuration / 3.0f));
    if (!eyeBand) return;
    // The band gets a new parent before it moves, so its drop is separate from his fall.
    if (eyeBandContainer) eyeBand->SetParent(eyeBandContainer.get());
    agentbubba::MoveTo(eyeBand.get(), eyeBandRef.get(), 0.2f);
    agentbubba::RotateTo(eyeBand.get(), eyeBandRef.get(), 0.2f);
    nf::SetInteractable(eyeBand->gameObject()->GetComponent<InteractibleObjectActor>(), true);
}

}  // namespace game
