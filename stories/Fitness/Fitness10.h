#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class RotateableItem;
class TriggerEmitter;

// The diet starts today: the six treats go in the bin, the cake from the girl's own hand once her
// arm is lowered; a healthy food thrown away loses.
class Fitness10 : public LevelBase {
public:
    AudioClip throwAudio;
    AudioClip fridgeOpenAudio;
    std::vector<Ref<DraggableItem>> allitems;
    Ref<ButtonExtended> fridge1;
    Ref<GameObject> fridge2;
    Ref<TriggerEmitter> trash;
    int count = 0;
    Ref<RotateableItem> arm;
    Ref<DraggableItem> cake;
    bool asd = false;
    Ref<GameObject> face1;
    Ref<GameObject> face2;

protected:
    void Start() override;
    void Update() override;

private:
    void Thrown(Collider2D& other);
};

}  // namespace game
