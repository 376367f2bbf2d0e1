#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}

namespace game {

class LevelActor;

// The mountain gate: three pressed buttons open it, and Arya and Ned walk in.
class QuestForZorbelDragon11_MountainActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> gateOpen, gateClosed;
    Ref<Transform> ned, arya, nedWalkRef, aryaWalkRef, nedWalkTargetRef, aryaWalkTargetRef;
    Ref<Transform> bigRock, bigRockEndParent;
    float walkDuration = 0.0f;
    Ref<Image> aryaImage, nedImage;
    Ref<AudioSource> gateOpenSound;
    int buttonPressCount = 0;
    Sequence walkSequence;

    // One more button pressed; the third opens the gate.
    void GetInformedButtonPressed();
    void OpenTheGate();
    bool ReferencesSet() const;

private:
    void AllPressedCheck();
    void CallTheAryaAndNedToTheWalkStartPos();
};

}  // namespace game
