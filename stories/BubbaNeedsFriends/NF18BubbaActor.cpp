/*
 * Takes Bubba from the drop at Emily's side to the goat's blow. The drop slides him to his target,
 * and on arrival the heads change, the rock starts taking input and the goat charges.
 * GetHitByTheGoat, called by the goat when it reaches him, throws him back and fails the task.
 */
#include "stories/BubbaNeedsFriends/NF18BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF18GoatActor.h"
#include "stories/BubbaNeedsFriends/NF18RockActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

using agentbubba::RotateTo;
using nf::Swap;

void NF18BubbaActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    SnapToEmily();
}

void NF18BubbaActor::SnapToEmily() {
    agentbubba::MoveTo(transform(), nfl::TargetOf(*this), 0.4f).OnComplete([this] { ReachedEmily(); });
}

void NF18BubbaActor::ReachedEmily() {
    Swap(head1, head2);
    Swap(emilyHead1, emilyHead2);
    agentbubba::TakeInput(rockActor.get());
    if (goatActor) goatActor->Chase();
}

void NF18BubbaActor::GetHitByTheGoat() {
    Swap(head2, head3);
    Sequence s = Tweens::NewSequence();
    s.Append(nfl::MoveXTo(transform(), gotHitRef.get(), hitFlyDuration));
    s.Join(RotateTo(transform(), gotHitRef.get(), hitFlyDuration));
    s.Join(RotateTo(frontArm.get(), frontArmRef.get(), hitFlyDuration));
    s.Join(RotateTo(backArm.get(), backArmRef.get(), hitFlyDuration));
    // The throw is an arc: height goes to gotHitYRef in the first half and to gotHitRef in the
    // second, 0.4 s each by default, while x runs the full 0.8 s. That full-length x move holds
    // back the closing callback until he has landed.
    s.Join(nfl::MoveYTo(transform(), gotHitYRef.get(), hitFlyDuration * 0.5f).OnComplete([this] {
        nfl::MoveYTo(transform(), gotHitRef.get(), hitFlyDuration * 0.5f);
    }));
    s.AppendCallback([this] {
        Swap(emilyHead2, emilyHead1);
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
    });
}

}  // namespace game
