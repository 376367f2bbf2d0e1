#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The guard blocks the exit: Joe goes in at one door and comes out of the one pressed.
class SmithJoeBigzorbel12 : public LevelBase {
public:
    std::vector<Ref<TriggerEmitter>> doors;
    std::vector<Ref<GameObject>> joePlaces;
    Ref<DraggableItem> joe;
    Ref<TriggerEmitter> security;
    Ref<DraggableItem> mouse;
    Ref<GameObject> joeLastPos;
    std::vector<Ref<GameObject>> joeFaces;
    AudioClip doorKnopRattle, fareKayma, disappear;

protected:
    void Start() override;
    void Update() override;

private:
    void OnGuard(Collider2D& other);
    void OnDoor(int door, Collider2D& other);
    base::Task<> OnDoorPressed(int door);
    void Rattle(int door);
};

}  // namespace game
