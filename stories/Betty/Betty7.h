#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The beehive dropped on the bear's head: the bees chase it off.
class Betty7 : public LevelBase {
public:
    AudioClip beeAudio;
    std::vector<Ref<GameObject>> stars;
    Ref<TriggerEmitter> beeHive;
    Ref<GameObject> bear1;
    Ref<RectTransform> bear2;
    Ref<GameObject> beeHiveFloor;

protected:
    void Start() override;

private:
    void OnHive(Collider2D& other);
};

}  // namespace game
