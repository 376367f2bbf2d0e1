/*
 * Carries a ball through loading, flight and impact. A processed drop runs the loading sequence,
 * which reports to the cannon; the cannon later calls GetFired with a target. During the flight,
 * Update compares the ball's detector with both hit points each frame, and the first overlap ends
 * the flight and sends the ball to its resting place. Each shot also starts a delayed check that
 * the cannon uses to count it, hit or miss.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_BallActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HolesActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_VikingActor.h"

namespace game {

bool QuestForZorbelDragon16_BallActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    return agentbubba::AllSet(inHolePosRef, hitEndPosRef, ballContainer, hitSign, holesActor, viking1HitPoint,
                              viking2HitPoint, ballDetector, viking1Actor, viking2Actor, hitSound, loadSound, fireSound) &&
           object && object->targetObject;
}

void QuestForZorbelDragon16_BallActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GetLoaded();
}

void QuestForZorbelDragon16_BallActor::TouchStartProcess() {
    InteractableObjectsActorAbstract::TouchStartProcess();
    inFlight = false;
}

void QuestForZorbelDragon16_BallActor::GetLoaded() {
    auto* object = GetComponent<InteractibleObjectActor>();
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(loadSound.get());
        // Parenting comes first so that the later local move to zero ends exactly at inHolePosRef.
        if (inHolePosRef) transform()->SetParent(inHolePosRef.get(), true);
    });
    if (object && object->targetObject) s.Append(Tweens::Move(transform(), object->targetObject->transform()->position(), 0.2f));
    s.Append(Tweens::LocalMove(transform(), Vector3::zero(), loadingDuration));
    s.AppendCallback([this] {
        // Reported only after the ball has settled, about 0.5 seconds with a 0.3 loading duration,
        // so the handle cannot be readied early.
        if (holesActor) holesActor->BallLoaded(this);
    });
    getLoadedSequence = s;
}

void QuestForZorbelDragon16_BallActor::GetFired(Vector3 target) {
    // Stays true after the first shot; inFlight is what marks each separate flight.
    gotFired = true;
    inFlight = true;
    LevelActor::CheckIfSoundOnAndPlay(fireSound.get());
    if (ballContainer) transform()->SetParent(ballContainer.get(), true);
    Tweens::Move(transform(), target, fireTravelDuration).SetEase(Ease::Linear).OnComplete([this] { inFlight = false; });
    StartCoroutine(CheckFail());
}

Routine QuestForZorbelDragon16_BallActor::CheckFail() {
    // The wait must outlast the flight, or the last shot could be judged before it lands.
    co_await WaitForSeconds{1.0f};
    if (holesActor) holesActor->CheckFail();
}

void QuestForZorbelDragon16_BallActor::Update() {
    if (!gotFired || !inFlight) return;
    // One Viking at most is hit per flight: the first has precedence if both overlap, and the hit
    // clears inFlight.
    if (InteractableObjectsActorAbstract::AreRectsOverlapping(ballDetector.get(), viking1HitPoint.get()))
        HitTheViking(viking1Actor.get());
    else if (InteractableObjectsActorAbstract::AreRectsOverlapping(ballDetector.get(), viking2HitPoint.get()))
        HitTheViking(viking2Actor.get());
}

void QuestForZorbelDragon16_BallActor::HitTheViking(QuestForZorbelDragon16_VikingActor* viking) {
    LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
    if (viking) viking->Die();
    HitBallProcess();
}

void QuestForZorbelDragon16_BallActor::HitBallProcess() {
    inFlight = false;
    // The flight tween has to go before the fall starts, or both would move the ball at once.
    Tweens::Kill(transform());
    Sequence s = Tweens::NewSequence();
    // The ball's position is read here, while it is still at the point of impact; the zero
    // duration puts the sign there at once.
    if (hitSign) s.Append(Tweens::Move(hitSign->transform(), transform()->position(), 0.0f));
    s.AppendCallback([this] { StartCoroutine(HitSignProcess()); });
    if (hitEndPosRef) s.Append(agentbubba::MoveTo(transform(), hitEndPosRef.get(), fireTravelDuration * 0.5f));
    ballHitSequence = s;
}

Routine QuestForZorbelDragon16_BallActor::HitSignProcess() {
    agentbubba::SetShown(hitSign.get(), true);
    co_await WaitForSeconds{0.2f};
    agentbubba::SetShown(hitSign.get(), false);
}

}  // namespace game
