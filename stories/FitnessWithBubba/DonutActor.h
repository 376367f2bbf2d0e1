#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game::fitnesswithbubba {

// A donut piece: dropped on the big donut it makes it grow; the last one makes Bubba eat it.
class DonutActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> targetDonut;
    Ref<Image> donutImage;
    Ref<GameObject> bubbaHead1;
    Ref<GameObject> bubbaHead2;
    Ref<GameObject> armFrontAnchor;
    Ref<GameObject> armFrontAnchorFake;
    Ref<GameObject> armFrontAnchorRef;
    Ref<Transform> donutEatingReference;
    Ref<Transform> bubbaMouth;
    Ref<AudioSource> riseUpAudio;
    Ref<AudioSource> bubbaYummyAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void ScaleUpTheDonut();
    void EndProcess();
    void BubbaEatAnimation();
};

}  // namespace game::fitnesswithbubba
