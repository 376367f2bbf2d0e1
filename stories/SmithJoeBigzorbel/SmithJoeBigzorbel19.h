#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Bigzorbel lets two doors down one after the other; Joe's sword must hold each open in time.
class SmithJoeBigzorbel19 : public LevelBase {
public:
    AudioClip shift, isimlerKayma, sword, pickup, swordShake, yildirimCarpma;
    Ref<GameObject> bigzorbelArm;
    std::vector<Ref<GameObject>> handle1, handle2;
    Ref<GameObject> door1, door2, doorPos1, doorPos2;
    Ref<GameObject> bigzorbel, bigzorbel2, bigzorbel3;
    Ref<TriggerEmitter> swordTrig1, swordTrig2;
    Ref<DraggableItem> doorSword1;
    Ref<GameObject> doorSword2, swordLast;
    Ref<GameObject> joe, smith, joePos, smithPos;
    Ref<GameObject> bg, bgPos1, bgPos2;
    Ref<GameObject> bigzorbelHair, bigzorbelZorbel;
    std::vector<Ref<GameObject>> standHandles;
    Ref<GameObject> bigzorbel3Arm;

    // Run-time state.
    bool door1Done = false;  // the sword was pulled out of door 1

protected:
    void Start() override;

private:
    base::Task<> Run();
    // A lever pulled: the door stops on its sword, or shuts and the level is lost.
    bool Lever(const std::vector<Ref<GameObject>>& handle, TriggerEmitter& slot, GameObject& door, bool held);
    void OnSlot1(Collider2D& other);
    void OnSlot2(Collider2D& other);
    void OnSwordPulled();
};

}  // namespace game
