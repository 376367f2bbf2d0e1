#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The corridor: Megan walks across; the banana from the bin, dropped in her way before she gets
// there, makes her slip. If she walks through, the level starts over in place.
class HighSchool5 : public LevelBase {
public:
    AudioClip trashCan, yerlesme, dusme;

    // Scene references, set by the scene.
    Ref<DraggableItem> trashLid;
    Ref<Transform> lid;
    Ref<DraggableItem> banana;
    Ref<TriggerEmitter> meganTE;
    Ref<GameObject> megan2;
    Ref<Transform> meganTargetPos;

    bool isDone = false;
    bool isPlayed = false;
    Vector2 meganStartPos, bananaSp, lidSp;

    using LevelBase::Res;
    // Back to the start, and Megan's walk begins (also the level's opening).
    void Res();

protected:
    void Start() override;

private:
    void Stepped(Collider2D& other);

    highschool::InPlaceReset reset_;
};

}  // namespace game
