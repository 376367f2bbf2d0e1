/*
 * Turns touches into a walk that stops and starts, with moving and reachedTheDoor as its state.
 * Start prepares a paused sway, SmithMove runs it beside a move tween, and Update watches the
 * distance to the door. On arrival input passes to the card, whose door later calls EnterTheDoor;
 * the alien calls Die instead if it catches him.
 */
#include "stories/AlienInvasion/AlienInvasion18_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion18_CardActor.h"

namespace game {

void AlienInvasion18_SmithActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Kept for good as the start of the walk: SmithMove measures the whole way from here, not from
    // where he last stopped.
    startPos = transform()->position();
    startEuler = transform()->eulerAngles();
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(transform(), smithWalkRef.get(), 0.2f));
    s.Append(Tweens::Rotate(transform(), startEuler, 0.2f));
    s.SetLoops(-1);
    s.Pause();
    walkSequence = s;
}

void AlienInvasion18_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SmithMove();
    // Asks for input again after each touch, because the next one has to stop or restart the walk.
    agentbubba::TakeInput(this);
}

void AlienInvasion18_SmithActor::StopWalkSound() {
    if (walkSound && walkSound->isPlaying()) walkSound->Stop();
}

void AlienInvasion18_SmithActor::SmithMove() {
    moving = !moving;
    if (!moving) {
        StopWalkSound();
        walkSequence.Pause();
        // The move is killed, not paused, since the next start builds a new tween from wherever he
        // stands.
        moveTween.Kill();
        return;
    }
    LevelActor::CheckIfSoundOnAndPlay(walkSound.get());
    walkSequence.Play();
    if (!smithDoorRef) return;
    const Vector3 door = smithDoorRef->position();
    const float whole = Vector3::Distance(startPos, door);
    // The share of the way still ahead, so that he keeps one speed however often he stops.
    const float share = whole > 0.0f ? Vector3::Distance(transform()->position(), door) / whole : 0.0f;
    // With 600 units in all and 150 left, share is 0.25 and the tween lasts 0.75 s: 200 units a
    // second, the same as 600 in 3 s. Linear easing keeps that speed even within each leg.
    moveTween = Tweens::Move(transform(), door, moveDuration * share).SetEase(Ease::Linear);
}

void AlienInvasion18_SmithActor::Update() {
    if (moving && !reachedTheDoor) CheckIfReachedTheDoor();
}

void AlienInvasion18_SmithActor::CheckIfReachedTheDoor() {
    // The bound itself is still outside: at the default threshold of 10, a distance of 10 keeps
    // him walking and 9.9 counts as arrived.
    if (!smithDoorRef || Vector3::Distance(transform()->position(), smithDoorRef->position()) >= reachTheDoorThreshold)
        return;
    reachedTheDoor = true;
    // The walk tween has to go first, or it and the short closing move would both drive his
    // position.
    moveTween.Kill();
    walkSequence.Kill();
    agentbubba::MoveTo(transform(), smithDoorRef.get(), 0.2f);
    agentbubba::TakeInput(cardActor.get());
}

void AlienInvasion18_SmithActor::Die() {
    StopWalkSound();
    walkSequence.Kill();
    moveTween.Kill();
    // The pictures are swapped only after the fall, so he is still the sneaking Smith while he
    // turns.
    agentbubba::RotateTo(transform(), smithDeadRef.get(), 0.2f).OnComplete([this] {
        ExtensionMethods::ReplaceWith(smithSneaky.get(), smithDead.get());
    });
}

void AlienInvasion18_SmithActor::EnterTheDoor() {
    // The task is reported as he starts into the room, not at the end of the 1.2 s move.
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
    ExtensionMethods::ReplaceWith(smithNormalFace.get(), smithHappyFace.get());
    if (roomMask) transform()->SetParent(roomMask.get());
    agentbubba::MoveTo(transform(), smithRoomRef.get(), 1.2f);
}

}  // namespace game
