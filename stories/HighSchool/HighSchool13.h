#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class DraggableItem;

// Megan's glasses off and her hair loose before Jack walks past: he turns to look. If he walks
// past a plain Megan, the level starts over.
class HighSchool13 : public LevelBase {
public:
    AudioClip glassesRemove, appear, kafaCevirme, jackWow, giggle, dogFight;

    // Scene references, set by the scene.
    Ref<DraggableItem> glasses;
    // 0 with glasses (shown at start), 1 without.
    std::vector<Ref<GameObject>> meganFaces;
    // Its image is clear until it is touched.
    Ref<DraggableItem> hairband;
    // 0 tied (shown at start), 1 loose.
    std::vector<Ref<GameObject>> meganHairs;
    Ref<Transform> jack;
    Ref<Transform> jackTarget1;
    // Its x is the line Jack crosses on his walk, from right to left.
    Ref<Transform> jackTarget2;
    std::vector<Ref<GameObject>> jackFaces;
    std::vector<Ref<GameObject>> pyramids;

    bool isJackDone = false;
    bool isDone = false;
    Vector2 jackSp, glassesSp, hairbandSp;

    using LevelBase::Res;
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void GlassesTouched();
    void HairbandTouched();
    void Walk();

    highschool::InPlaceReset reset_;
};

}  // namespace game
