/*
 * The picture's sideways position at the moment it falls decides the level. The player slides it
 * beforehand, Bubba's landing calls FallProcess, and the end of the fall compares its x with the
 * threshold. A hit runs the rat's entrance and then completes the task; a miss fails it.
 */
#include "stories/BubbaNeedsFriends/NF3FrameActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF3BubbaActor.h"

namespace game {

void NF3FrameActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startXPos = transform()->position().x;
}

void NF3FrameActor::SlideProcess(Vector2 slideVector) {
    nf::SlideAlong(transform(), *this, slideVector, slideCoefficient, startXPos);
}

void NF3FrameActor::Fall() { FallProcess(); }

void NF3FrameActor::FallProcess() {
    if (bubbaActor) bubbaActor->SuccessfulFallHead();
    // Without a cat the picture keeps its own height, and the outcome is still judged after 0.7 s.
    const float floor = cat ? cat->transform()->position().y : transform()->position().y;
    Tweens::Move(transform(), {transform()->position().x, floor, 0.0f}, 0.7f)
        .SetEase(Ease::OutBounce)
        .OnComplete([this] { HitTheCat(); });
}

void NF3FrameActor::HitTheCat() {
    // Only an x strictly beyond the threshold is a hit; an equal x, or no threshold set, loses.
    if (thresholdPoint && transform()->position().x > thresholdPoint->position().x) {
        nf::Swap(cat.get(), catTired.get());
        SendTheRat();
    } else if (relatedLevelTaskOfficer) {
        relatedLevelTaskOfficer->TaskFailed(1.0f);
    }
}

void NF3FrameActor::SendTheRat() {
    Sequence send = Tweens::NewSequence();
    send.AppendCallback([this] {
        nf::RatRunLoop(ratRun.get(), ratRunRef1.get(), ratRunRef2.get(), tileRef1.get(), tileRef2.get());
    });
    // Both callbacks take no time, so his face changes just as the rat starts running. The task
    // completes after the rat's travel, once its arrived figure has replaced it.
    send.AppendCallback([this] {
        if (bubbaActor) bubbaActor->SeenARatHead();
    });
    send.Append(agentbubba::MoveTo(ratRun.get(), ratArrived.get(), ratTravelDuration));
    send.AppendCallback([this] { agentbubba::ReplaceWith(ratRun.get(), ratArrived.get()); });
    send.AppendCallback([this] {
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    });
}

}  // namespace game
