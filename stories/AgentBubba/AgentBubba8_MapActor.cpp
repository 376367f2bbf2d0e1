/*
 * Scrolls two ground pieces in an endless loop and, once loopFinished is raised, turns the end of
 * the current round into the closing scene. The loop's step callback does both jobs: it sends the
 * piece that has passed back to the spawn point, then checks the flag. When finishing, it kills
 * the loop and hands the pieces to a new sequence that stops the ground, releases the train, walks
 * the car through its three poses and completes "carSaved". The pedal changes only the loop's time
 * scale.
 */
#include "stories/AgentBubba/AgentBubba8_MapActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba8_PedalActor.h"
#include "stories/AgentBubba/AgentBubba8_SpeedCircleActor.h"
#include "stories/AgentBubba/AgentBubba8_TrainActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::SetShown;

bool AgentBubba8_MapActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, trainActor, pedalActor, speedCircleActor, ground1, ground2, displayPoint,
                              spawnPoint, killPoint, car, carPoses, stopSound) &&
           carPoses->childCount() >= 3 && ground1->childCount() >= 2 && ground2->childCount() >= 2;
}

void AgentBubba8_MapActor::Start() {
    groundLoopSeq = CreateGroundLoopSequence(ground1.get(), ground2.get(), displayPoint.get(), spawnPoint.get(),
                                             killPoint.get(), mapMoveDuration);
}

Sequence AgentBubba8_MapActor::CreateGroundLoopSequence(Transform* g1, Transform* g2, Transform* display,
                                                        Transform* spawn, Transform* kill, float moveDuration) {
    if (!g1 || !g2 || !display || !spawn || !kill) return Sequence();
    g1->SetPosition(display->position());
    g2->SetPosition(spawn->position());
    // The same shift moves both pieces. With display at x 0, spawn at -1080 and kill at 1080, a
    // round takes g1 from 0 to 1080 and g2 from -1080 to 0; the callback then puts g1, the nearer
    // to kill, at -1080.
    Vector3 d = kill->position() - display->position();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(g1, d, moveDuration).SetRelative().SetEase(Ease::Linear));
    s.Join(Tweens::Move(g2, d, moveDuration).SetRelative().SetEase(Ease::Linear));
    Ref<Transform> a = g1, b = g2, spawnAt = spawn, killAt = kill;
    s.OnStepComplete([this, a, b, spawnAt, killAt] {
        if (!a || !b || !spawnAt || !killAt) return;
        Vector3 k = killAt->position();
        Transform* nearer = (a->position() - k).sqrMagnitude() <= (b->position() - k).sqrMagnitude() ? a.get() : b.get();
        nearer->SetPosition(spawnAt->position());
        // Checked only here, at the end of a round, because FinishProcess relies on one piece
        // standing at display and the other at spawn.
        if (!loopFinished) return;
        // The piece just sent to spawn gets the finish picture, since it is the one that scrolls
        // into view next.
        if (nearer->childCount() >= 2)
            ExtensionMethods::ReplaceWith(nearer->GetChild(0)->gameObject(), nearer->GetChild(1)->gameObject());
        // The loop has to go first; otherwise it and the finish sequence would both move the
        // pieces.
        if (groundLoopSeq) groundLoopSeq.Kill();
        FinishProcess();
    });
    s.SetLoops(-1, LoopType::Restart);
    return s;
}

void AgentBubba8_MapActor::SetMapSpeedMultiplier(float mult) {
    // The floor of 0.01 keeps the loop advancing: at 0 no round would end and loopFinished would
    // not be read. Once the loop is killed, calls have no effect.
    if (groundLoopSeq && groundLoopSeq.IsPlaying()) groundLoopSeq.SetTimeScale(std::max(mult, 0.01f));
}

void AgentBubba8_MapActor::FinishProcess() {
    Transform* a = ground1.get();
    Transform* b = ground2.get();
    if (!a || !b) return;
    // The left piece is the one at spawn, with the finish picture. It rolls in to the display
    // point while the other leaves towards kill.
    Transform* left = a->position().x <= b->position().x ? a : b;
    Transform* right = left == a ? b : a;
    Transform* poses = carPoses.get();
    Transform* pose0 = poses && poses->childCount() > 0 ? poses->GetChild(0) : nullptr;
    Transform* pose1 = poses && poses->childCount() > 1 ? poses->GetChild(1) : nullptr;
    Transform* pose2 = poses && poses->childCount() > 2 ? poses->GetChild(2) : nullptr;
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(left, displayPoint.get(), mapMoveDuration).SetEase(Ease::Linear));
    s.Join(MoveTo(right, killPoint.get(), mapMoveDuration).SetEase(Ease::Linear));
    // Runs when the ground has come to rest. With a move of 2 s and 0.4 s per pose, the train is
    // released at 2 s and the task completes at 3.2 s.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(stopSound.get());
        if (trainActor) trainActor->LetTrainGO();
    });
    s.Append(MoveTo(car.get(), pose0, carMoveFrequency));
    s.AppendCallback([this, pose0] {
        if (car && car->childCount() > 0) SetShown(car->GetChild(0), false);
        SetShown(pose0, true);
    });
    s.Append(MoveTo(pose0, pose1, carMoveFrequency));
    s.AppendCallback([this, pose0, pose1] {
        // Needle and pedal were held at the maximum until now; both are let go while the car is
        // leaving the road.
        if (speedCircleActor) speedCircleActor->EndPedalRelease();
        if (pedalActor) pedalActor->PedalLastRelease();
        SetShown(pose0, false);
        SetShown(pose1, true);
    });
    s.Append(MoveTo(pose1, pose2, carMoveFrequency));
    s.AppendCallback([this, pose1, pose2] {
        SetShown(pose1, false);
        SetShown(pose2, true);
        // Kept last, so the task completes only with the final pose in place.
        agentbubba::CompleteTask(levelActor.get(), "carSaved");
    });
}

}  // namespace game
