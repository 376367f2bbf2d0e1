/*
 * Animates Bubba's kicking while he is held and decides how his fall ends. The big Zorbel starts
 * the endless limb loop when it grabs him and calls Fall when it lets go. Fall first stops the
 * loop, then the barrel's placed flag picks between a bounce that launches the barrel and a
 * landing on the floor that fails the level.
 */
#include "stories/AgentBubba/AgentBubba20_BubbaActor.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba20_BarrelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba20_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(armFront, armBack, legFront, legBack, armFrontRef1, armFrontRef2, armBackRef1, armBackRef2,
                              legFrontRef1, legFrontRef2, legBackRef1, legBackRef2, fallSuccessRef1, fallSuccessRef2,
                              fallFailRef, head1, head2, barrelActor, levelActor);
}

Sequence AgentBubba20_BubbaActor::PlayBodyPartsLoop() {
    // An earlier loop never ends by itself, so it is killed before a second one could turn the
    // same limbs.
    if (walkSeq) walkSeq->Kill();
    const std::pair<Transform*, std::pair<Transform*, Transform*>> limbs[] = {
        {armFront.get(), {armFrontRef1.get(), armFrontRef2.get()}},
        {armBack.get(), {armBackRef1.get(), armBackRef2.get()}},
        {legFront.get(), {legFrontRef1.get(), legFrontRef2.get()}},
        {legBack.get(), {legBackRef1.get(), legBackRef2.get()}},
    };
    // Starting from the first pose lets each round end where it began, so the repeat shows no
    // jump.
    for (const auto& [limb, poses] : limbs)
        if (limb && poses.first) limb->SetEulerAngles(poses.first->eulerAngles());
    Sequence s = Tweens::NewSequence();
    // Two passes, to the second poses and back, make a round of 2 * 0.3 = 0.6 seconds.
    for (bool back : {false, true}) {
        bool first = true;
        for (const auto& [limb, poses] : limbs) {
            Tween turn = RotateTo(limb, back ? poses.first : poses.second, moveFrequency);
            turn.SetEase(moveEase);
            // The first limb opens a new step and the others join it, so all four turn at the same
            // time.
            if (first) s.Append(turn);
            else s.Join(turn);
            first = false;
        }
    }
    s.SetLoops(-1);
    walkSeq = s;
    return s;
}

void AgentBubba20_BubbaActor::Fall() {
    StopScreaming();
    Transform* t = transform();
    // With the barrel in place Bubba lands at 0.2 s, the barrel flies off, and after 0.05 s he
    // bounces aside until 0.45 s. The return keeps the failing branch from running as well.
    if (barrelActor && barrelActor->placed) {
        Sequence s = Tweens::NewSequence();
        s.Append(MoveTo(t, fallSuccessRef1.get(), 0.2f).SetEase(Ease::InQuart));
        s.Join(RotateTo(t, fallSuccessRef1.get(), 0.2f).SetEase(Ease::Linear));
        s.AppendCallback([this] {
            if (barrelActor) barrelActor->Fly();
        });
        s.AppendInterval(0.05f);
        s.Append(MoveTo(t, fallSuccessRef2.get(), 0.2f).SetEase(Ease::InQuart));
        s.Join(RotateTo(t, fallSuccessRef2.get(), 0.2f).SetEase(Ease::Linear));
        return;
    }
    MoveTo(t, fallFailRef.get(), 0.2f).SetEase(Ease::InQuart);
    // Move and turn last equally long, so hanging the failure on one of them reports it once,
    // after both.
    RotateTo(t, fallFailRef.get(), 0.2f).SetEase(Ease::Linear).OnComplete([this] {
        agentbubba::FailTask(levelActor.get(), 0.1f);
    });
}

void AgentBubba20_BubbaActor::Happy() { ExtensionMethods::ReplaceWith(head1.get(), head2.get()); }

void AgentBubba20_BubbaActor::StopScreaming() {
    if (walkSeq) walkSeq->Kill();
}

}  // namespace game
