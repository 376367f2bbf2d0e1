#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

// Drop Jack where Regina, running to him, must run into Megan on the way. Anywhere else she
// reaches Jack, or runs past, and the level starts over.
class HighSchool17 : public LevelBase {
public:
    AudioClip laugh, jackHey, reginaOh;

    // Scene references, set by the scene.
    // 0 Jack to be dragged (shown at start), 1 Jack waving (with a trigger, hidden at start).
    std::vector<Ref<GameObject>> jacks;
    // Where Jack must wave from.
    Ref<Collider2D> col;
    // Her collider's object is named "Regina".
    Ref<Transform> regina;
    std::vector<Ref<GameObject>> reginaFaces, reginaHairs;
    Ref<Transform> megan;
    Ref<GameObject> reginaMegan;

    Vector2 jackSp, reginaSp;

    // Jack waves from where he was dropped, and Regina runs.
    void JackWave();
    using LevelBase::Res;
    void Res();

protected:
    void Start() override;

private:
    void Met(Collider2D& other);

    highschool::InPlaceReset reset_;
};

}  // namespace game
