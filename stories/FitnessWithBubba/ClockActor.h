/*
 * Declares a component that is driven by a touch object beside it and keeps its progress in two
 * shrinking lists and a counter. The remaining references are the looks, clock hands and sounds
 * that it switches, turns or plays along the way.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {
class LevelTaskOfficer;
}

namespace game::fitnesswithbubba {

// The wall clock: each touch spins a day by while Bubba crosses it off the calendar.
class ClockActor : public Behaviour {
public:
    // Overwritten on each accepted touch with the officer that came with it.
    Ref<LevelTaskOfficer> relatedLevelTaskOfficer;
    // Works as a queue: the front entry is shown and erased per day, and once it is empty further
    // touches are ignored.
    std::vector<Ref<GameObject>> calenderDaysList;
    // Used up in step with the list above, but may be shorter.
    std::vector<Ref<GameObject>> calenderDaysOList;
    Ref<GameObject> bubbaArm;
    Ref<GameObject> pen;
    Ref<GameObject> minutes;
    Ref<GameObject> hours;
    Ref<GameObject> mouthSmile;
    Ref<GameObject> mouthLiked;
    Ref<GameObject> mouthSad;
    Ref<GameObject> eyeBrowStraight;
    Ref<GameObject> eyeBrowHill;
    Ref<GameObject> bubbaEye1;
    Ref<GameObject> bubbaEye2;
    Ref<GameObject> bubbaEye3;
    Ref<GameObject> cindyMouth;
    Ref<GameObject> cindyMouthSad;
    Ref<GameObject> cindyHappyMouth;
    Ref<GameObject> cindyEye1;
    Ref<GameObject> cindyEye2;
    Ref<AudioSource> clockAudio;
    Ref<AudioSource> markerAudio;
    Ref<AudioSource> bubbaSadAudio;
    // Days drawn so far; zero marks the first touch.
    int calenderCount = 0;

    void Start() override;
    void ClockProcess(LevelTaskOfficer* officer);

private:
    void CindyMouthLoop();
    void BubbaDrawAnimation();
    void DrawOnCalender();
    void EndSceneProcess();
    void BubbaAction();
    void CindyAction();
};

}  // namespace game::fitnesswithbubba
