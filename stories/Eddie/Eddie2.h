#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Three guards close in on Eddie. The key lets the bully out of his door against the first; two
// taps on the bully send two copies of him at the other two.
class Eddie2 : public LevelBase {
public:
    AudioClip manLaugh;
    AudioClip siren;
    AudioClip pickup;
    AudioClip kilitSesi;
    AudioClip bulutAppear;
    AudioClip birlesmeSesi;
    AudioClip dogsFight;
    Ref<TriggerEmitter> door;
    Ref<GameObject> doorOpen;
    Ref<ButtonExtended> bully;
    std::vector<Ref<GameObject>> guards;
    Ref<TriggerEmitter> eddie;
    Ref<DraggableItem> key;
    int copyCnt = 0;

protected:
    void Start() override;

private:
    base::Task<> OnDoor(Collider2D& other);
    base::Task<> OnBully();
    void OnEddie(Collider2D& other);
};

}  // namespace game
