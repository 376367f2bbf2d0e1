#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

// The cheerleaders dance nine moves; Regina copies each one with her three buttons while it is
// shown. A wrong press, or a move she missed, and the dance starts over.
class HighSchool11 : public LevelBase {
public:
    AudioClip moveArm, ziplama, cheerleading;

    // Scene references, set by the scene.
    std::vector<Ref<Transform>> girls;
    std::vector<Ref<GameObject>> leftArmsDown, leftArmsUp, rightArmsDown, rightArmsUp;
    Ref<Transform> regina;
    std::vector<Ref<GameObject>> leftArms, rightArms;

    // The move the girls show: 0 none yet, 1 right arm up, 2 left arm up, 3 jump.
    int danceState = 0;
    // Regina's last move, coded alike.
    int reginaState = 0;
    Vector2 reginaSp;
    float waitTime = 1.5f;

    void ReginaRightPressed();
    void ReginaLeftPressed();
    void ReginaJumpPressed();

    using LevelBase::Res;
    void Res();
    // The dance that runs now (one at a time).
    const highschool::RoutineSlot& dance() const { return co; }

protected:
    void Start() override;

private:
    Routine _Dance();
    void ShowMove(int move);
    bool Check();
    void Fail();
    // Regina's arm up; down again after 1 s when the girls show that move.
    void ArmPressed(std::vector<Ref<GameObject>>& arms, int state);
    // A hop of 100 units up and back down.
    static void Hop(Transform* t);

    highschool::RoutineSlot co;
    highschool::InPlaceReset reset_;
};

}  // namespace game
