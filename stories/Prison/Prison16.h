#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The rope under the skylight: stack four crates in one column with the marked crate on top
// under the rope, then pull it.
class Prison16 : public LevelBase {
public:
    AudioClip ropeAudio;
    bool isBoxOnPlace = false;
    Ref<TriggerEmitter> theBox;
    std::vector<Ref<GameObject>> face1;
    std::vector<Ref<GameObject>> face2;
    Ref<ButtonExtended> rope;
    Ref<GameObject> rope2;
    std::vector<Ref<Rigidbody2D>> boxes;
    std::vector<Ref<DraggableItem>> boxesDI;
    int count = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Pulled();
};

}  // namespace game
