#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Three doors and a lever of three positions; door 1 stays dark until its broken lamp is
// swapped for the working lamp of door 3.
class SmithJoeBigzorbel5 : public LevelBase {
public:
    Ref<ButtonExtended> handle1, handle2, handle3;
    Ref<GameObject> doorOpen1, doorOpen2, doorOpen3;
    Ref<GameObject> light1;
    std::vector<Ref<GameObject>> lights2, lights3;
    Ref<TriggerEmitter> brokenLight;
    Ref<DraggableItem> light3;
    Vector3 light3Sp;
    bool door1Fixed = false;
    std::vector<Ref<GameObject>> faces;
    AudioClip kapiAcilma, pickup;

protected:
    void Start() override;

private:
    void OnHandle1();
    void OnHandle2();
    void OnHandle3();
    void OnBrokenLight(Collider2D& other);
};

}  // namespace game
