#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The zorbel under the box goes into the ventilation and comes out as a zombie.
class SmithJoeBigzorbel7 : public LevelBase {
public:
    Ref<TriggerEmitter> ventilation;
    Ref<DraggableItem> box, zorbel;
    Ref<GameObject> zombi;
    std::vector<Ref<GameObject>> smithFaces;
    AudioClip kostebekIceri, pickup, bulutAppear;

protected:
    void Start() override;

private:
    void OnVentilation(Collider2D& other);
};

}  // namespace game
