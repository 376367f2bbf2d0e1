#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Which hole in the trees is the squirrel's? Each ordinary hole shows for a moment who lives in
// it; the hole marked red wins.
class Emily12 : public Behaviour {
public:
    AudioClip appearAudio;
    AudioClip disappearAudio;
    Ref<TriggerEmitter> nut;
    std::vector<Ref<DraggableItem>> trees;

    bool isActive = false;
    bool over = false;

protected:
    void Start() override;

private:
    void OnEnter(Collider2D& other);
};

}  // namespace game
