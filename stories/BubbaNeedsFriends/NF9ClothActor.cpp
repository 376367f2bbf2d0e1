/*
 * Each drop of the cloth looks up the nearest listed ball and, if that ball is ready, rubs along
 * its cleaning points. The end of the rub completes the ball's task, makes the cloth usable again
 * and counts the ball.
 */
#include "stories/BubbaNeedsFriends/NF9ClothActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF9BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF9CannonBallActor.h"

namespace game {

void NF9ClothActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    FindTheCannonBall();
}

void NF9ClothActor::FindTheCannonBall() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    GameObject* nearest = nf::NearestByPosition(transform(), object->multipleTargetObjects);
    currentCleaningCannonBallActor = nearest ? nearest->GetComponent<NF9CannonBallActor>() : nullptr;
    // With no ball near, or one not yet spat on, input is given back at once; after a rub it comes
    // back in CleaningIsCompleted.
    if (currentCleaningCannonBallActor && currentCleaningCannonBallActor->readyToClean)
        CleanProcess();
    else
        object->interactable = true;
}

void NF9ClothActor::CleanProcess() {
    // The callback keeps its own Ref, so it finishes this ball whatever the member holds by then.
    Ref<NF9CannonBallActor> ball = currentCleaningCannonBallActor;
    Sequence rub = Tweens::NewSequence();
    for (const Ref<Transform>& point : ball->cleaningPoints)
        rub.Append(agentbubba::MoveTo(transform(), point.get(), 0.1f));
    // The path is run twice: three points make six moves of 0.1 s, 0.6 s in all.
    rub.SetLoops(2);
    rub.OnComplete([this, ball] {
        if (ball) CleaningIsCompleted(ball.get());
    });
}

void NF9ClothActor::CleaningIsCompleted(NF9CannonBallActor* ball) {
    if (ball->relatedInteractableActor) ball->relatedInteractableActor->TaskIsCompleted();
    nf::SetInteractable(this, true);
    ball->ActivateShining();
    nf::ForgetTarget(relatedInteractableActor.get(), ball->gameObject());
    // The test is for exactly three, so a later ball would not set off BubbaHappy again.
    if (++cleanedBallCounter == 3 && bubbaActor) bubbaActor->BubbaHappy();
}

}  // namespace game
