#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class DraggableItem;
class SwipeableItem;

// Late for the bus: two roller skates on Jack's feet, then a swipe sends him skating onto the bus
// before it pulls away. If the bus leaves first, the level starts over in place.
class HighSchool3 : public LevelBase {
public:
    AudioClip yerlesme, paten, otobusHizli, jackYes;

    // Scene references, set by the scene.
    std::vector<Ref<DraggableItem>> rollers;
    std::vector<Ref<Transform>> foot;
    std::vector<Ref<GameObject>> footRollers;
    Ref<SwipeableItem> jack;
    Ref<GameObject> jack2;
    Ref<Transform> bus;
    Ref<Transform> jackPosition2, jackPosition3;

    bool isDone1 = false;
    Vector2 jackSp, roller1Sp, roller2Sp, busSp;

    using LevelBase::Res;
    void RollerDragged(int index);
    // Back to the start: skates off, Jack and the bus where they began, the bus's 30 s again.
    void Res();

protected:
    void Start() override;

private:
    void StartBus();
    void Swiped();

    highschool::InPlaceReset reset_;
};

}  // namespace game
