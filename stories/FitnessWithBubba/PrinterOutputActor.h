/*
 * Declares a scene actor that derives straight from Behaviour, so it does its own subscribing in
 * Start and keeps its own officer reference. The scene objects are references set from outside,
 * mostly in pairs of which one replaces the other.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {
class LevelTaskOfficer;
}

namespace game::fitnesswithbubba {

// The printed photo: stuck on the wall it shows Bubba, who gets up and walks over to admire it.
class PrinterOutputActor : public Behaviour {
public:
    Ref<GameObject> pictureBubbaHead;
    Ref<Image> printerOutputImage;
    // Seconds between the change of head and Bubba standing up.
    float bubbaGoPictureDelay = 0.5f;
    // Seconds for the whole walk, whatever the distance, so a farther target makes him walk
    // faster.
    float bubbaWalkDuration = 1.0f;
    Ref<GameObject> bubbaSitting;
    Ref<GameObject> bubbaStanding;
    Ref<GameObject> bubbaHeadScene1_2;
    Ref<GameObject> bubbaHeadScene3;
    Ref<GameObject> bubbaStandingTargetPos;
    Ref<GameObject> cindySadMouth;
    Ref<GameObject> cindyHappyMouth;
    Ref<GameObject> cindyArm1;
    Ref<GameObject> cindyArm2;
    Ref<GameObject> cindyHead1;
    Ref<GameObject> cindyHead2;
    // Set on each run of PrinterOutputProcess.
    Ref<LevelTaskOfficer> relatedLevelTaskOfficer;
    Ref<AudioSource> photoStick;
    Ref<AudioSource> bubbaHaah;
    Ref<AudioSource> bubbaWow;

    void Start() override;
    void PrinterOutputProcess(LevelTaskOfficer* officer);

private:
    // A coroutine, to be started with StartCoroutine; the walk outlasts it and goes on to
    // Scene4Process.
    Routine BubbaWalksToThePicture();
    void Scene4Process();
};

}  // namespace game::fitnesswithbubba
