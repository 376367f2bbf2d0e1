#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class ButtonExtended;
class DraggableItem;

// Send the student out of the way, then let Jack slide down the rail. With the student still
// there Jack crashes into him, and the level starts over.
class HighSchool15 : public LevelBase {
public:
    AudioClip kaydirak, yerlesme, kaybolma, carpma;

    // Scene references, set by the scene.
    Ref<ButtonExtended> student;
    // Where the student goes, and how he ends up turned.
    Ref<Transform> studentTP;
    Ref<DraggableItem> jack;
    // Sliding Jack, hidden at start; where he stands is where Jack is dropped.
    Ref<Transform> jackSliding;
    Ref<GameObject> jackSlidingScaredFace;
    Ref<Transform> jackSlidingT1;
    Ref<Transform> jackSlidingT2;
    Ref<GameObject> jackAfter;

    Vector2 jackSp, jackSlidingSp, studentSp;

    // Bound to the student.
    void StudentPressed();
    using LevelBase::Res;
    void Res();

protected:
    void Start() override;

private:
    void Dropped();
    void SendStudentAway();

    highschool::InPlaceReset reset_;
};

}  // namespace game
