/*
 * A deadline checked each frame starts the train's charge, and arriving at carHitRef reports the
 * hit to the car. PostponeHit sets a later deadline and sends the train home. hitCar is the latch
 * between them: set as a charge begins, cleared when a retreat ends, so one charge cannot start
 * over another. Start has to run first, as it records the place to retreat to.
 */
#include "stories/AgentBubba/AgentBubba8_TrainActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba8_CarActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba8_TrainActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, carActor, trainLastRef, carHitRef, pedal, trainLoop, trainHorn, carCrashSound);
}

void AgentBubba8_TrainActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(trainLoop.get());
    trainStartPos = transform()->position();
    nextHitCheck = Time::time() + trainHitCheckFrequency;
}

void AgentBubba8_TrainActor::Update() {
    if (Time::time() < nextHitCheck || hitCar || cantHitAnymore) return;
    hitCar = true;
    HitCar();
}

void AgentBubba8_TrainActor::HitCar() {
    LevelActor::CheckIfSoundOnAndPlay(trainHorn.get());
    catchCar = agentbubba::MoveTo(transform(), carHitRef.get(), carHitDuration).SetEase(Ease::Linear).OnComplete([this] {
        if (auto* object = pedal ? pedal->GetComponent<InteractibleObjectActor>() : nullptr) object->interactable = false;
        LevelActor::CheckIfSoundOnAndPlay(carCrashSound.get());
        if (carActor) carActor->TrainHitProcess();
    });
}

void AgentBubba8_TrainActor::PostponeHit() {
    if (postPone && postPone.IsPlaying()) return;
    // At the default 3 s the retreat lasts 2.4 s, so hitCar is clear again 0.6 s before this
    // deadline.
    nextHitCheck = Time::time() + trainHitCheckFrequency;
    // Killed first, so that charge and retreat do not both move the train.
    if (catchCar) catchCar.Kill();
    postPone = Tweens::Move(transform(), trainStartPos, 0.8f * trainHitCheckFrequency).OnComplete([this] { hitCar = false; });
}

void AgentBubba8_TrainActor::LetTrainGO() { agentbubba::MoveTo(transform(), trainLastRef.get(), 3.0f); }

}  // namespace game
