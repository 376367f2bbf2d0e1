#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class SwipeableItem;

// The classroom: with the window open and the fan on, the thrown paper plane rides the draught
// in a curve to Regina; thrown in still air it drops, and only the plane starts over.
class HighSchool8 : public LevelBase {
public:
    AudioClip pencere, pushButton, kayma, appear, sasirma, laugh;

    // Scene references, set by the scene.
    Ref<GameObject> fanWind;
    Ref<Transform> fan;
    Ref<SwipeableItem> window;
    Ref<GameObject> windowOpen;
    Ref<SwipeableItem> plane;
    std::vector<Ref<Transform>> planeTargets;
    std::vector<Ref<GameObject>> jackFaces, reginaFaces;

    Vector2 planeSp;

    // Bound in the scene to the fan's switch.
    void FanPressed();
    using LevelBase::Res;
    // The plane back on Jack's desk; the window and the fan stay as they are.
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void Thrown();

    highschool::InPlaceReset reset_;
};

}  // namespace game
