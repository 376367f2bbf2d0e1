/*
 * Remembers the starfish's own scale at the start, and on processing reports its index to Bubba
 * and plays the settling move and bounce.
 */
#include "stories/BubbaNeedsFriends/NF11StarFishActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF11BubbaActor.h"

namespace game {

void NF11StarFishActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startSize = transform()->localScale();
    bigSize = startSize * 1.15f;
}

void NF11StarFishActor::ObjectProcess(LevelTaskOfficer*) { PlaceMe(); }

void NF11StarFishActor::PlaceMe() {
    Sequence s = Tweens::NewSequence();
    // The report comes ahead of the 0.2 s move, so a Bubba tapped while the starfish is still
    // sliding already counts this spot.
    s.AppendCallback([this] {
        if (bubbaActor) bubbaActor->StartFishIsPlaced(starFishIndex);
    });
    s.Append(agentbubba::MoveTo(transform(), refPos.get(), 0.2f));
    s.Join(agentbubba::RotateTo(transform(), refPos.get(), 0.2f));
    s.Append(Tweens::Scale(transform(), bigSize, 0.15f));
    s.Append(Tweens::Scale(transform(), startSize, 0.15f));
}

}  // namespace game
