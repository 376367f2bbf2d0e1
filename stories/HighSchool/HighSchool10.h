#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class SwipeableItem;

// The football pitch: two opponents run at Jack; the first goes down when its shoe is pressed
// off, the second when its head is swiped, each before it reaches him. One reaching him tackles
// him, and the level starts over in place.
class HighSchool10 : public LevelBase {
public:
    AudioClip kutukSokme, appear, jackDown, jackYes;

    // Scene references, set by the scene.
    Ref<Transform> jack;
    Ref<Transform> opponent1, opponent2;
    Ref<Transform> opponentYPos;
    Ref<Transform> targetPos;
    Ref<GameObject> shoe;
    Ref<GameObject> shoeOut;
    std::vector<Ref<GameObject>> op1heads;
    Ref<SwipeableItem> op2head;
    Ref<GameObject> op2head2;

    Vector2 op1Sp, op2Sp;
    bool jackTackled = false;
    bool isDone = false;

    // Bound in the scene to the first opponent's shoe.
    void ShoePressed();
    using LevelBase::Res;
    // Both opponents back at the start, upright, and running again.
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void Run();
    void HeadSwiped();
    void Tackle();

    highschool::InPlaceReset reset_;
};

}  // namespace game
