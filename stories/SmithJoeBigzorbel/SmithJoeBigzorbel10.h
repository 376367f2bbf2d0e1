#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class PinchableItem;
class TriggerEmitter;

// The zombie's zorbel: pulled out, pinched to full size, put on the poster.
class SmithJoeBigzorbel10 : public LevelBase {
public:
    Ref<GameObject> zombi, zombiPos;
    Ref<DraggableItem> zorbel;
    Ref<PinchableItem> zorbelPI;
    Ref<TriggerEmitter> poster;
    Ref<GameObject> posterZorbel;
    std::vector<Ref<GameObject>> faces;
    bool firstDrag = true;
    bool pinchDone = false, bulutPlayed = false;
    AudioClip appear, kaybolmaSesiBlip, bulutAppear, pickup;

protected:
    void Start() override;
    void Update() override;

private:
    void OnZorbelPicked();
    void OnPoster(Collider2D& other);
};

}  // namespace game
