#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class DraggableItem;

// The exam: the pencil case knocked off the desk makes Megan look away for 3 s, and Regina's
// paper swapped with Megan's meanwhile wins. Caught swapping, the cross shows and the paper goes
// back; the level itself is not reset.
class HighSchool9 : public LevelBase {
public:
    AudioClip kayma, kafaCevirme, yerlesme;

    // Scene references, set by the scene.
    Ref<DraggableItem> pencilCase;
    Ref<Transform> pencilCaseDropPos;
    std::vector<Ref<GameObject>> meganHeads;
    std::vector<Ref<GameObject>> reginaFaces;
    Ref<DraggableItem> reginaPaper;
    Ref<Transform> meganPaper;

protected:
    void Start() override;

private:
    void PencilCaseTouched();
    void PaperDropped();

    // The cross of a caught swap: while it shows the level takes no input.
    highschool::InPlaceReset caught_;
};

}  // namespace game
