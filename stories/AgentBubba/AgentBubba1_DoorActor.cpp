/*
 * Flashes the knock picture in an endless loop until Bubba opens the door, then swaps the door
 * pictures and brings out the package. OpenTheDoor and DisappearPackage are called by Bubba, and
 * ShowTheCargo calls his Surprise in return.
 */
#include "stories/AgentBubba/AgentBubba1_DoorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba1_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool AgentBubba1_DoorActor::ReferencesSet() const {
    return agentbubba::AllSet(bubbaActor, levelActor, doorOpen, doorClosed, doorKnock, package, packageRef,
                              doorOpenSound);
}

void AgentBubba1_DoorActor::Start() {
    SetShown(doorKnock.get(), false);
    StartKnocking();
}

void AgentBubba1_DoorActor::StartKnocking() {
    // Kills a loop that is already running, so two sequences do not switch the same picture on and
    // off.
    StopKnocking();
    SetShown(doorKnock.get(), false);
    doorKnockSequence = Tweens::NewSequence();
    for (int i = 0; i < 3; ++i) {
        doorKnockSequence.AppendCallback([this] { SetShown(doorKnock.get(), true); }).AppendInterval(onTime);
        doorKnockSequence.AppendCallback([this] { SetShown(doorKnock.get(), false); }).AppendInterval(offTime);
    }
    doorKnockSequence.AppendInterval(repeatGap);
    // The loop count of -1 means it does not end by itself; StopKnocking has to kill it.
    doorKnockSequence.SetAutoKill(false).SetLink(gameObject()).SetLoops(-1, LoopType::Restart);
    doorKnockSequence.Play();
}

void AgentBubba1_DoorActor::StopKnocking() {
    if (doorKnockSequence) doorKnockSequence.Kill();
    doorKnockSequence = Sequence();
    // The kill can land while the picture is on, so it is hidden explicitly.
    SetShown(doorKnock.get(), false);
}

void AgentBubba1_DoorActor::OpenTheDoor() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(doorOpenSound.get());
        StopKnocking();
        SetShown(doorClosed.get(), false);
        SetShown(doorOpen.get(), true);
    });
    s.AppendInterval(0.3f).AppendCallback([this] { ShowTheCargo(); });
}

void AgentBubba1_DoorActor::ShowTheCargo() {
    if (bubbaActor) bubbaActor->Surprise();
    // The 0.2 s slide starts alongside Surprise, which calls DisappearPackage only after about 1.3
    // s, so the package has arrived by then.
    if (package && packageRef) Tweens::Move(package->transform(), packageRef->position(), 0.2f);
}

void AgentBubba1_DoorActor::DisappearPackage() { SetShown(package.get(), false); }

}  // namespace game
