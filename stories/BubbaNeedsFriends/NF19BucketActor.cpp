/*
 * Decides what happens to a bucket dropped at the cow. If readyToMilk is set it moves to the
 * milking point, turns full and tells Bubba about the milk; otherwise the cow kicks it, Bubba
 * takes fright, and the bucket lands at fallRef, where it takes input again.
 */
#include "stories/BubbaNeedsFriends/NF19BucketActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF19BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF19CowActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF19BucketActor::Start() {
    InteractableObjectsActorAbstract::Start();
    normalSize = transform()->localScale();
    bigSize = normalSize * 1.2f;
}

void NF19BucketActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    if (cowActor && cowActor->readyToMilk) BecomeMilkBucket();
    else Fall();
}

void NF19BucketActor::BecomeMilkBucket() {
    // The size pulse waits for the 0.2 s move to end, while the milk report and the bucket swap
    // below happen right away.
    agentbubba::MoveTo(transform(), milkingPos.get(), 0.2f).OnComplete([this] {
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::Scale(transform(), bigSize, 0.15f));
        s.Append(Tweens::Scale(transform(), normalSize, 0.15f));
    });
    if (bubbaActor) bubbaActor->MilkListener();
    nf::Swap(bucket1, bucket2);
}

void NF19BucketActor::Fall() {
    if (cowActor) cowActor->Kick();
    if (bubbaActor) bubbaActor->ActivateHead2();
    Sequence s = Tweens::NewSequence();
    s.Append(nfl::MoveXTo(transform(), fallRef.get(), hitFlyDuration).SetEase(Ease::OutCirc));
    s.Join(agentbubba::RotateTo(transform(), fallRef.get(), hitFlyDuration));
    // A quick rise and a long drop: of the default 0.8 s, 0.12 s goes up to fallYRef and 0.68 s
    // down to fallRef, so the callback after the sequence comes at landing.
    s.Join(nfl::MoveYTo(transform(), fallYRef.get(), hitFlyDuration * 0.15f).SetEase(Ease::OutCirc).OnComplete([this] {
        nfl::MoveYTo(transform(), fallRef.get(), hitFlyDuration * 0.85f).SetEase(Ease::InCirc);
    }));
    s.AppendCallback([this] {
        agentbubba::TakeInput(this);
        if (bubbaActor) bubbaActor->ActivateHead1();
    });
}

}  // namespace game
