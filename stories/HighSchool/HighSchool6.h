#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class DraggableItem;

// The library: with her glasses taken Megan is dizzy, and only then can the right book be put
// in place of Regina's; Regina walks off with it. Touching a book while Megan sees, or placing
// the wrong one, starts the level over in place.
class HighSchool6 : public LevelBase {
public:
    AudioClip glassesRemove, basDonme, yerlesme, laugh;

    // Scene references, set by the scene.
    Ref<DraggableItem> glasses;
    Ref<DraggableItem> book1;
    Ref<DraggableItem> book2;
    Ref<Transform> reginasBook;
    Ref<GameObject> dizzySign;
    Ref<Transform> regina;
    std::vector<Ref<GameObject>> meganFaces, reginaFaces;

    Vector2 glassesSp, book1Sp, book2Sp, reginasBookSp;
    bool isPlayed = false;

    using LevelBase::Res;
    // Megan sees again, every item back at its start.
    void Res();

protected:
    void Start() override;

private:
    void GlassesTouched();
    void BookTouched();
    void BookDropped(DraggableItem* book, Vector2 startPos, bool right);
    void Fail();

    highschool::InPlaceReset reset_;
};

}  // namespace game
