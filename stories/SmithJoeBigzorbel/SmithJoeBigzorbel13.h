#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;

// The hanging lamp turned down within reach of Joe's sword: it falls, the door behind breaks
// open and Smith comes through.
class SmithJoeBigzorbel13 : public LevelBase {
public:
    Ref<ButtonExtended> light3;
    std::vector<int> rotations{135, 0, -90};
    int state = 0;
    Ref<GameObject> brokenLight, lightLastPos;
    Ref<GameObject> doorOpen;
    Ref<GameObject> smith, smithLastPos;
    Ref<DraggableItem> sword;
    std::vector<Ref<GameObject>> joeFaces;
    AudioClip shift, swordSound, tahtaKirilma, kapiAcilma, appear;

protected:
    void Start() override;

private:
    void OnLampPressed();
    base::Task<> OnLampHit(Collider2D& other);
};

}  // namespace game
