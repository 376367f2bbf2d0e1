#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba1_DoorActor;

// Bubba, asleep by the knocking door: disturbed by the bucket, woken by the chicken, he eats it,
// opens the door and takes the package ("packageDelivered").
class AgentBubba1_BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> head, headDisturbRef;
    Ref<Transform> arm, armStartRef, armRef1, armRef2;
    Ref<Transform> chickenInteractable, smellRef1, smellRef2;
    Ref<Transform> armStand, armEatRef, armStandRef;
    Ref<Transform> bubbaDoorRef, bubbaDoorRunRef;
    Ref<Transform> armDoorOpen, armDoorRef1, armDoorStartRef, armDoorOpenPackageRef, armStandPackageRef;
    Ref<GameObject> chicken, eye1, eye2, eye3, mouthFullOpen, mouthEating, mouthStand, mouthSurprised;
    Ref<GameObject> bubba1, bubba2, bubbaPackage;
    Ref<AgentBubba1_DoorActor> doorActor;
    Ref<AudioSource> snore, doorKnock, sniff, wakeUpSound, eatChickenSound, getPackageSound;

    void Start() override;
    void Disturb();
    void WakeUp();
    void BubbaDoorOpenProcess();
    void Surprise();
    bool ReferencesSet() const;
};

}  // namespace game
