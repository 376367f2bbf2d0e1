#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// The treasure: the digger is set down and digs where he stands; on the cross of the map the
// hole holds the chest, anywhere else he tumbles into it.
class CaptainMary10 : public LevelBase {
public:
    Ref<DraggableItem> guy;
    Ref<Transform> arm;
    Prefab holePrefab;
    Ref<Transform> holePos;
    bool isTouching = false;
    Sprite holeGood;
    Sprite holeBad;
    float minDist = 20.0f;
    Vector2 startPos;

protected:
    void Start() override;

private:
    void Dropped();
};

}  // namespace game
