#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {
class DraggableItem;
class RotateableItem;

// The mask lies inside out: turned over with two fingers, then dragged onto the man's face.
class Virus2 : public LevelBase {
public:
    Ref<RotateableItem> mask;
    Ref<Image> guy;
    Sprite guyMasked;
    bool isRotated = false;
    Ref<DraggableItem> maskDI;  // taken from the mask's object at the start

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
