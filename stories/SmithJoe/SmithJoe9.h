#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// The socks and the vampire: off come the shoes (Eddie cannot stand the smell and leaves), off
// come the socks, and the socks under the vampire's nose knock him out.
class SmithJoe9 : public LevelBase {
public:
    Ref<DraggableItem> shoes;
    Ref<TriggerEmitter> socks;
    std::vector<Ref<GameObject>> socksInner;
    Ref<RectTransform> eddie;
    Ref<GameObject> draculaFace1, draculaFace2;
    std::vector<Ref<GameObject>> face1, face2;
    AudioClip shoesOffAudio, socksOffAudio, fallAudio, hitFloorAudio;

protected:
    void Start() override;

private:
    void OnShoesOff();
    void OnSocksOff();
    void OnSocksEnter(Collider2D& other);
};

}  // namespace game
