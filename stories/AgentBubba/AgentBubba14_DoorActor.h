#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class LevelActor;

// The locked double door: its hinges must be tapped in the secret order; the right order slides
// it open, a wrong hinge blows it up.
class AgentBubba14_DoorActor : public Behaviour {
public:
    std::vector<int> correctOrder;
    int touchCounter = 0;
    Ref<Transform> leftDoor, rightDoor, leftDoorOpenRef, rightDoorOpenRef;
    Ref<Transform> explosion, explosionRef;
    Ref<Transform> hingeContainer;
    Ref<GameObject> doorVisual, doorExploded;
    Ref<Image> lockTopImage, lockBottomImage;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> explosionSound, hingeTouchSound, openSound;

    void Start() override;
    void HingeTouches(int hingeIndex);
    void Open();
    // Every hinge off for good.
    void DisableHinges();
    bool ReferencesSet() const;

private:
    void CorrectAnswerEffect();
    void Explosion();
};

}  // namespace game
