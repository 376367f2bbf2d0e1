/*
 * Runs a car's endless drive-by from Start until StopTheCar replaces it with one last pass ending
 * at stopPosRef. Both sequences jump back to startPos, so Start has to run first. When the car has
 * stopped, TakeInput is called on it and on the oil drum.
 */
#include "stories/AlienInvasion/AlienInvasion11_CarActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion11_OilDrumActor.h"

namespace game {

using agentbubba::MoveTo;

void AlienInvasion11_CarActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
    transform()->SetPosition(startPos);
    // One round takes 0.3 + 0 + 0.33 + 2.0 = 2.63 seconds, and -1 repeats it without end.
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(carLoopSound.get()); });
    s.AppendInterval(0.3f);
    s.Append(Tweens::Move(transform(), startPos, 0.0f));
    s.Append(MoveTo(transform(), gonePosRef.get(), 0.33f));
    s.AppendInterval(2.0f);
    s.SetLoops(-1);
    carLoopSequence = s;
}

void AlienInvasion11_CarActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
}

void AlienInvasion11_CarActor::StopTheCar() {
    // Killed first, or the loop would go on moving the same transform during the stop.
    carLoopSequence.Kill();
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), gonePosRef.get(), 0.25f));
    s.AppendInterval(0.3f);
    // The zero-length move puts the car back at its start, so it drives in from there.
    s.Append(Tweens::Move(transform(), startPos, 0.0f));
    s.AppendInterval(0.1f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(stopTheCarSound.get()); });
    s.Append(MoveTo(transform(), stopPosRef.get(), 1.5f));
    s.AppendCallback([this] {
        agentbubba::TakeInput(this);
        agentbubba::TakeInput(oilDrumActor.get());
    });
    s.SetEase(Ease::OutBack);
    stopSequence = s;
}

void AlienInvasion11_CarActor::OpenTheFuelLid() {
    agentbubba::SetShown(fuelLidOff.get(), false);
    agentbubba::SetShown(fuelLidOn.get(), true);
}

}  // namespace game
