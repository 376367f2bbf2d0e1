/*
 * Declares the door's pictures, its knock timing and the sequence handle through which
 * StartKnocking and StopKnocking control the same loop.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba1_BubbaActor;
class LevelActor;

// The door somebody keeps knocking on, and the package behind it.
class AgentBubba1_DoorActor : public Behaviour {
public:
    Ref<AgentBubba1_BubbaActor> bubbaActor;
    Ref<LevelActor> levelActor;
    Ref<GameObject> doorOpen, doorClosed, doorKnock, package;
    Ref<Transform> packageRef;
    // Times are in seconds: three flashes of 0.06 on and 0.06 off plus the 0.25 gap make a round
    // of 0.61.
    float onTime = 0.06f;
    float offTime = 0.06f;
    float repeatGap = 0.25f;
    Ref<AudioSource> doorOpenSound;
    Sequence doorKnockSequence;

    void Start() override;
    void StartKnocking();
    void StopKnocking();
    void OpenTheDoor();
    void ShowTheCargo();
    void DisappearPackage();
    bool ReferencesSet() const;
};

}  // namespace game
