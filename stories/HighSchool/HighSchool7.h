#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

class DraggableItem;

// The food fight: the spoon into one student's hand, then Jack's pot over another's head; he
// turns round angry and, with the spoon ready, the fight starts. Without the spoon the level
// starts over in place (the spoon stays where it was put).
class HighSchool7 : public LevelBase {
public:
    AudioClip yerlesme, yemekBulasma, kafaCevirme, manAngry, kayma, tabaklarUcusma;

    // Scene references, set by the scene.
    Ref<DraggableItem> jackMeshPot;
    Ref<Transform> head;
    Ref<GameObject> headMeshPot;
    std::vector<Ref<GameObject>> grayHeads;
    Ref<DraggableItem> spoon;
    Ref<Transform> brownHand;
    std::vector<Ref<GameObject>> beforeFight, afterFight;
    std::vector<Ref<Transform>> flyingObjects;
    std::vector<Ref<Transform>> targetPos;

    bool spoonDone = false;
    Vector2 jackMeshPotSp;

    using LevelBase::Res;
    // The pot back in Jack's hands, the student facing away again.
    void Res();
    void FightStart();

protected:
    void Start() override;

private:
    void SpoonDropped();
    void PotDropped();

    highschool::InPlaceReset reset_;
};

}  // namespace game
